/*
 * Passes web view and browser calls on to g_host, and does nothing as long as there is none.
 */
#include "platform/web_view.h"

#include "platform/host.h"

void CWebView::Open(const std::string& address, const WebRectangle& rectangle) {
  if (!g_host) return;
  g_host->ShowWeb(rectangle);
  g_host->UpdateUrl(address);
}

void CWebView::Close() {
  if (g_host) g_host->RemoveWeb();
}

void CWebView::OpenUrl(const std::string& address) {
  if (g_host) g_host->ShowSysWebView(address);
}
