#ifndef MESSAGES_MESSAGE_META_TYPES_H
#define MESSAGES_MESSAGE_META_TYPES_H

// Registers every message and enum of the schemas that have debug printers with Qt's meta-type
// system. Each schema's unit already does this during static initialisation; calling this at
// start-up also makes sure the linker keeps every one of those units, even those whose printers
// nothing calls. Safe to call more than once, from the main thread before workers start.
void registerMessageMetaTypes();

#endif  // MESSAGES_MESSAGE_META_TYPES_H
