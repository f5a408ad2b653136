/*
 * Ties the busy overlay to one request by a tag. The constructor shows the overlay, and then one
 * of two calls must follow: Send, whose answer hides it, or Abandon.
 */
#include "platform/web/busy_request.h"

#include "core/language.h"
#include "net/upcalls.h"
#include "ui/message_wait.h"
#include "ui/uicommon.h"

BusyRequest::BusyRequest(const char* textKey, const char* tag, Overlay overlay) : tag_(tag) {
  // The transfer gives up in its own time, and the answer's handler says so.
  CUIMessageWait::Show(
      LanguageText(textKey), tag_,
      overlay == Overlay::TimesOut ? kRequestWaitSeconds : CUIMessageWait::kNoTimeOut, nullptr,
      CUIMessageWait::TimeOutWord::LeftToTheAnswer);
}

void BusyRequest::Send(const engine::HttpRequest& request, Handler handler) const {
  // The callback keeps its own copy of the tag, because callers let the BusyRequest go out of
  // scope long before the answer arrives.
  engine::HttpClient::instance().send(request,
                                      [tag = tag_, handler](const engine::HttpResponse& response) {
                                        CUIMessageWait::Hide(tag);
                                        handler(response);
                                      });
}

void BusyRequest::Abandon() const { CUIMessageWait::Hide(tag_); }

bool AnsweredOrSay(const engine::HttpResponse& response, const char* failureKey) {
  if (!response.ok()) uicommon::MessageBox(LanguageText(failureKey), MessageKind::Ok);
  return response.ok();
}
