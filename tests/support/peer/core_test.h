#pragma once

#include <gmock/gmock.h>

#include <ostream>
#include <vector>

#include "core/main_event_post.h"
#include "tests/support/peer/await.h"
#include "tests/support/peer/script.h"
#include "tests/support/temporary_folder.h"

struct PostedEvent {
  MainEvent id;
  ByteList payload;

  bool operator==(const PostedEvent&) const = default;
};

void PrintTo(const PostedEvent& event, std::ostream* out);

/// An event by its number on the wire, with a scripted payload.
PostedEvent Posted(uint32_t id, const std::string& payload = "");

using Events = std::vector<PostedEvent>;

/// Steps the clock and waits for the timer thread to catch up.
void StepTime(double seconds);

/// The core services on their own: a frozen clock, an empty registry and configuration, and a
/// recorder in the hub's place. The test's thread is the UI thread.
class CoreTest : public testing::Test {
 protected:
  CoreTest();
  ~CoreTest() override;

  /// Runs a frame, and gives the main events delivered since the last call.
  Events TakeEvents();
  /// The same, once there is at least one.
  Events AwaitEvents();
  /// The pushed messages that have reached the hub.
  std::vector<ByteList> PushedMessages() const;

  TemporaryFolder folder_;

 private:
  class Recorder;
  Ref<Recorder> recorder_;
};
