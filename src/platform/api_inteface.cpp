/*
 * Passes what screens ask on to the web view bridge or the host.
 */
#include "platform/api_inteface.h"

#include "platform/host.h"
#include "platform/web_view.h"

void ApiInteface::OpenUrl(const std::string& address) { CWebView::OpenUrl(address); }

bool ApiInteface::IsWIFI() { return g_host && g_host->IsWifi(); }
