/*
 * Forwards sound requests to the engine's audio object and checks the two switches only where
 * sound would start or resume. Stopping, pausing, preloading and volume changes pass regardless,
 * so sound that is already playing can still be silenced after its switch goes off.
 */
#include "app/audio_manage.h"

#include "engine/audio/audio.h"

using engine::audio;

unsigned CAudioManage::playEffect(std::string_view file, bool loop) {
  return isPlayEff ? audio().playEffect(file, loop) : 0;
}

void CAudioManage::stopEffect(unsigned id) { audio().stopEffect(id); }

void CAudioManage::stopAllEffect() { audio().stopAllEffects(); }

void CAudioManage::pauseAllEffect() { audio().pauseAllEffects(); }

void CAudioManage::resumeAllEffect() {
  // Without this check, effects that were paused before the switch went off would sound again.
  if (isPlayEff) audio().resumeAllEffects();
}

void CAudioManage::reloadEffect(std::string_view file) { audio().preloadEffect(file); }

void CAudioManage::releaseEffects() { audio().releaseEffects(); }

void CAudioManage::playMusic(std::string_view file, bool loop) {
  if (isPlayBak) audio().playMusic(file, loop);
}

void CAudioManage::stopMusic(bool releaseData) { audio().stopMusic(releaseData); }

void CAudioManage::pauseAllMusic() { audio().pauseMusic(); }

void CAudioManage::resumeAllMusic() {
  if (isPlayBak) audio().resumeMusic();
}

void CAudioManage::reloadMusic(std::string_view file) { audio().preloadMusic(file); }

bool CAudioManage::isPlayingMusic() { return audio().isMusicPlaying(); }

void CAudioManage::setEffectVolume(float volume) { audio().setEffectsVolume(volume); }

void CAudioManage::setMusicVolume(float volume) { audio().setMusicVolume(volume); }

void CAudioManage::setVolume(float volume) {
  setEffectVolume(volume);
  setMusicVolume(volume);
}

// Goes through playEffect, so the effect switch silences clicks too.
void CAudioManage::playClick() { playEffect("sound/button_click.mp3"); }
