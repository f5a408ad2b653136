/// NiuNiu for two, where each round waits for both players' ready buttons. UI thread only.
#pragma once

#include "games/banker/niuniu/event_niuniu.h"
#include "games/banker/niuniu/scene_niuniu.h"

// Differs from the five-seat screen in its table style and its sink; entering, the clock and the
// opening of hands are inherited.
class CSceneNiuNiu2 : public Creatable<CSceneNiuNiu2, CSceneNiuNiu> {
 public:
  static engine::Scene* CreateScene() { return CreateSceneOf<CSceneNiuNiu2>(); }

  CSceneNiuNiu2();

 private:
  void OpenSink() override;
};

// Adds the upkeep of the ready button to the inherited sink. Each override calls the base handler
// first, since that one does the rest of the table's work.
class CEventNiuNiu2 : public CEventNiuNiu {
 private:
  using CEventNiuNiu::OnUpdateBuffer;
  using CEventNiuNiu::OnUpdateElement;
  void OnUpdateElement(CMyPlayerElement& self) override;
  void OnUpdateBuffer(CMyPlayerElement& self, const _UPDATE_BUFFER& change) override;
  void OnUpdateBuffer(CRoomElement& room, const _UPDATE_BUFFER& change) override;
  void OnClearElement(CElement& element) override;

  // Safe to repeat: it sets title and visibility from the current state and keeps nothing.
  void UpdateReady();
};
