#pragma once

#include <cstdint>

class IMemoryStream;

/// How `MainEvent::MessageBox` shows its text.
enum class MessageKind : int32_t { Ok = 0, Tip = 1, Version = 2 };

/// Runs on the UI thread when the player confirms a box. May be null, as may its parameter.
using MessageCallback = void (*)(IMemoryStream* parameter);
