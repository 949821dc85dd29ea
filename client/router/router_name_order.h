#ifndef CLIENT_ROUTER_ROUTER_NAME_ORDER_H
#define CLIENT_ROUTER_ROUTER_NAME_ORDER_H

#include <QList>
#include <QString>

#include <algorithm>
#include <string>
#include <vector>

// The order in which router groups and workspaces reach the pages: by name, code point by code
// point after Unicode simple case folding, a prefix first. Deliberately not locale-aware and not
// numeric ("Group 10" before "Group 2"), so every client shows the same order whatever its
// locale. Names are folded once up front; the comparisons then only compare integers.

// The code points of |name| after simple case folding. An unpaired surrogate stays as it is.
std::u32string foldedName(const QString& name);

// Sorts |items| (anything with a QString member |name|) in that order, stably: names that fold
// alike keep the order they came in.
template <class T>
void sortByName(QList<T>* items)
{
    const qsizetype size = items->size();
    if (size < 2)
        return;

    struct Entry
    {
        std::u32string key;
        qsizetype index;
    };
    std::vector<Entry> entries;
    entries.reserve(static_cast<size_t>(size));
    for (qsizetype i = 0; i < size; ++i) entries.push_back({foldedName(items->at(i).name), i});

    std::stable_sort(entries.begin(), entries.end(),
                     [](const Entry& a, const Entry& b) { return a.key < b.key; });

    QList<T> sorted;
    sorted.reserve(size);
    for (const Entry& entry : entries) sorted.append(std::move((*items)[entry.index]));
    *items = std::move(sorted);
}

#endif  // CLIENT_ROUTER_ROUTER_NAME_ORDER_H
