#ifndef BASE_STRINGS_NAME_COLLATOR_H
#define BASE_STRINGS_NAME_COLLATOR_H

#include <QCollator>

// The order of names and addresses in the program's lists: the default locale's collation,
// case-insensitive, with digit runs compared by value ("host9" before "host10", "10.0.0.2"
// before "10.0.0.10"). The C locale collates by code points and would ignore both settings, so a
// process started under it sorts as English does.
QCollator nameCollator();

#endif  // BASE_STRINGS_NAME_COLLATOR_H
