/// What the source file of nearly every screen needs. A header includes only what it names.
///
/// Inside a node class `Ref` names the node's own base, so there write `auto` or `::Ref<T>`.
#pragma once

#include "app/audio_manage.h"
#include "app/scoped_sink.h"
#include "core/language.h"
#include "ui/by_name.h"
#include "ui/running_scene.h"
#include "ui/tap.h"
#include "ui/uicommon.h"
