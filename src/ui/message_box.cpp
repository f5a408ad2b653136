#include "ui/message_box.h"

#include "ui/by_name.h"
#include "ui/message_wait.h"
#include "ui/tap.h"

void CUIBox::Open(std::string_view layout, BoxCallback callback, IMemoryStream* parameter,
                  ZOrder order) {
  SetCallback(std::move(callback));
  SetParam(parameter);
  AddLayout(this, layout);
  OnTap(this, "Button_OK", Click::Sound, [this] { OKCallback(); });
  ShowOnScene(this, order);
}

void CUIBox::OKCallback() {
  if (callback_) callback_(parameter_.get());
  removeFromParent();
}

void CUIMessageBox::MessageBox(std::string_view text, BoxCallback callback,
                               IMemoryStream* parameter, ZOrder order) {
  // Even when no box can open, the wait that it answers is over; it closes now, so that a wait
  // shown after the box (a reconnection, when the hall closes after it) stays.
  CUIMessageWait::Close();
  if (!RunningScene()) return;
  CUIMessageBox* box = create();
  box->Open("MessageBox.csb", std::move(callback), parameter, order);
  SetText(box, "Label_Msg", text);
}

CUIMessageYesNo* CUIMessageYesNo::MessageBox(std::string_view text, BoxCallback callback,
                                             IMemoryStream* parameter) {
  if (!RunningScene()) return nullptr;
  CUIMessageYesNo* box = create();
  box->Open("MessageBox_YesNo.csb", std::move(callback), parameter, ZOrder::Answerable);
  SetText(box, "Label_Msg", text);
  OnTap(box, "Button_Cancel", Click::Sound, [box] { box->CancelCallback(); });
  return box;
}
