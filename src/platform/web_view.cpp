#include "platform/web_view.h"

#include "platform/host.h"

void CWebView::Close() {
  if (g_host) g_host->RemoveWeb();
}

void CWebView::OpenUrl(const std::string& address) {
  if (g_host) g_host->ShowSysWebView(address);
}
