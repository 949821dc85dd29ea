#ifndef BASE_CODEC_CODEC_META_TYPES_H
#define BASE_CODEC_CODEC_META_TYPES_H

// Registers "MouseCursor", "std::shared_ptr<MouseCursor>" and "SharedFrame" with Qt's meta-type
// system, so that cursors and frames travel in queued signals from the workers to the windows.
// Safe to call more than once; called at start-up, before the workers start.
void registerCodecMetaTypes();

#endif  // BASE_CODEC_CODEC_META_TYPES_H
