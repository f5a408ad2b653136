/*
 * Starts the desktop client: main fills the options from defaults and the command line, and Play
 * checks the folders, builds the host, client and window in that order, and runs until the window
 * is done. Failures reported by Play and standard exceptions that reach main are logged and become
 * a failing exit code.
 */
#include <CLI/CLI.hpp>
#include <cstdlib>
#include <filesystem>
#include <string>

#include "desktop/desktop_host.h"
#include "engine/io/console.h"
#include "engine/io/files.h"
#include "engine/scene/window.h"
#include "wiring/client.h"

namespace {

/// Made by every build of the resources.
constexpr char kLanguageTable[] = "res/language/zh/language.plist";

int Fail(const std::string& reason) {
  engine::log("tivra: %s", reason.c_str());
  return EXIT_FAILURE;
}

// An empty XDG_DATA_HOME counts as unset. Without HOME either, the folder lies below the current
// directory.
std::string DefaultDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (dataHome && *dataHome) return std::string(dataHome) + "/tivra";
  const char* home = std::getenv("HOME");
  return std::string(home ? home : ".") + "/.local/share/tivra";
}

int Play(wiring::ClientOptions options) {
  options.resourceRoot = engine::files::programFolder();
  // The relative path is appended as it is, so resourceRoot has to end in a separator. This one
  // file stands for the whole resource folder.
  if (!engine::files::exists(options.resourceRoot + kLanguageTable)) {
    return Fail("the resources are missing from " + options.resourceRoot + "res");
  }
  std::error_code badPath;
  // Made absolute first, so the path keeps its meaning if the working directory changes later. The
  // error_code overload reports failure in badPath instead of throwing.
  const std::string dataFolder = std::filesystem::absolute(options.dataFolder, badPath);
  if (badPath || !engine::files::makeFolder(dataFolder)) {
    return Fail("cannot make the data folder " + options.dataFolder);
  }
  options.dataFolder = dataFolder;

  // The options point at this object, so it is declared before the client and outlives it.
  DesktopHost host;
  options.host = &host;
  options.sharingLayer = &host;
  wiring::Client client(options);

  std::string error;
  // Opened after the client, which supplies the GL attributes, and therefore closed before the
  // client is destroyed.
  const auto window = engine::Window::open({.title = "Tivra", .gl = client.glAttributes()}, error);
  if (!window) return Fail(error);
  return window->run(client) ? EXIT_SUCCESS : Fail("the client could not start");
}

}  // namespace

int main(int argc, char** argv) try {
  // The default is set before the options are declared, so that capture_default_str can show it in
  // the help text.
  wiring::ClientOptions options{.dataFolder = DefaultDataFolder()};
  CLI::App command("Tivra, the client of the game hall.", "tivra");
  command.add_option("--config-server", options.configServer, "The hall's configuration server")
      ->type_name("HOST[:PORT]");
  command.add_option("--web-site", options.webSite, "The product's web sites, with their pages")
      ->type_name("http://HOST[:PORT]");
  command.add_option("--data-dir", options.dataFolder, "Where settings and downloads are kept")
      ->type_name("DIR")
      ->capture_default_str();
  // Returns from main itself when parsing stops, as it does for a bad argument or a request for
  // help.
  CLI11_PARSE(command, argc, argv);
  return Play(options);
} catch (const std::exception& error) {
  return Fail(error.what());
}
