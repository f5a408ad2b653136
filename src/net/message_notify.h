#pragma once

#include "core/memory_stream.h"

/// Receives pushed messages on the transport's worker thread: uint8 type, uint16 length, text.
class IMessageNotify : public virtual IUnknownEx {
 public:
  virtual void OnMessage(IMemoryStream& message) = 0;
};
