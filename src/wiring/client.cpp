/*
 * Applies the options, fills the operation tables and, on destruction, closes the connection and
 * clears the global pointers. Settings come before the wiring; an empty server or folder option is
 * skipped here, while webSite is passed on even when empty.
 */
#include "wiring/client.h"

#include "engine/io/files.h"
#include "engine/scene/director.h"
#include "net/game_connect.h"
#include "net/message_service.h"
#include "platform/host.h"
#include "platform/web/http_manage.h"
#include "platform/web/web_sites.h"
#include "wiring/tables.h"

namespace wiring {

Client::Client(const ClientOptions& options) {
  if (!options.configServer.empty()) CHttpManage::SetConfigServer(options.configServer);
  SetWebSite(options.webSite);
  if (!options.dataFolder.empty()) engine::files::setWritablePath(options.dataFolder);
  if (!options.resourceRoot.empty()) engine::files::setResourceRoot(options.resourceRoot);
  g_host = options.host;
  g_sharingLayer = options.sharingLayer;

  WireUpcalls();
  WireScreens();
  WireScripts();
  WireHub();
  WireGames();
  WireAccountScreens();
  WireDialogs();
}

Client::~Client() {
  const Ref<CGameConnect> connection = CGameConnect::CreateInstance();
  // While this flag is set, the hub answers a disconnect with the wait for a reconnection, so it
  // is cleared before the close.
  connection->SetReconnect(false);
  connection->Close();
  CMessageService::CreateInstance()->Unregister();
  g_host = nullptr;
  g_sharingLayer = nullptr;
}

void Client::Launch() {
  onLaunch();
  engine::director().setNotificationNode(nullptr);
}

}  // namespace wiring
