/// The pages of the chosen game sign.
#pragma once

#include "lobby/pages/lobby_control.h"
#include "ui/running_scene.h"

/// For a sign with games of several modes: the entrances to its tables and to its matches.
class CSceneGamePage : public Creatable<CSceneGamePage, CSceneLobbyControl> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneGamePage>(); }

  bool init() override;
};

/// A page of categories. A tap on one enters its best game, and then the best room of that.
class CSceneCategories : public CSceneLobbyControl {
 public:
  void onEnter() override;
  void onExit() override;

 protected:
  /// To the page that led here.
  static void TouchEvent_Back();

 private:
  ScopedSink sink_;
};

/// The sign's categories of ordinary tables.
class CSceneRoomGeneral : public Creatable<CSceneRoomGeneral, CSceneCategories> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneRoomGeneral>(); }

  bool init() override;
};

/// The sign's sit-and-go matches.
class CSceneRoomSNG : public Creatable<CSceneRoomSNG, CSceneCategories> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneRoomSNG>(); }

  bool init() override;
};

class CSceneSNGHelp : public Creatable<CSceneSNGHelp, engine::Layer> {
 public:
  bool init() override;
};

/// The rooms of the entered game, for the player to pick from.
class CSceneRoomList : public Creatable<CSceneRoomList, CSceneLobbyControl> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneRoomList>(); }

  bool init() override;
  void onEnter() override;
  void onExit() override;

 private:
  ScopedSink sink_;
};
