/*
 * Ties each type to the exact text under which QMetaType::fromName finds it, spelling and template
 * brackets included.
 */
#include "base/codec/codec_meta_types.h"

#include "base/codec/mouse_cursor.h"
#include "base/codec/shared_frame.h"

#include <QMetaType>

void registerCodecMetaTypes()
{
    qRegisterMetaType<MouseCursor>("MouseCursor");
    qRegisterMetaType<std::shared_ptr<MouseCursor>>("std::shared_ptr<MouseCursor>");
    qRegisterMetaType<SharedFrame>("SharedFrame");
}
