#pragma once

#include <functional>

/// The road from other threads to the one that owns the screen.
namespace engine {

/// Has `call` run on the UI thread at its next frame, after the calls queued before. Any thread.
void runOnUiThread(std::function<void()> call);

/// Runs what is queued; the frame loop does so once a frame. Calls queued meanwhile wait for the
/// next frame.
void runQueuedUiCalls();

bool hasQueuedUiCalls();

/// Called on the queueing thread when a call comes to an empty queue, so that a frame loop that
/// rests until something happens wakes for it. Null for none.
void setUiCallWaker(std::function<void()> waker);

}  // namespace engine
