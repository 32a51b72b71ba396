// The listeners a notice goes to, walked in place: a notice is sent for every
// record move and edit, so it must not copy the list, yet a listener may add or
// remove listeners while it is told.
#pragma once

#include <algorithm>
#include <cstddef>
#include <vector>

namespace db {

// During a walk, a removed entry is not visited any more and an added one
// only by later walks. Walks may nest.
template <class T>
class NoticeList {
public:
    const std::vector<T*>& Items() const { return FItems; }

    void Add(T* item) {
        if (std::find(FItems.begin(), FItems.end(), item) == FItems.end()) FItems.push_back(item);
    }

    void Remove(T* item) {
        const auto found = std::find(FItems.begin(), FItems.end(), item);
        if (found == FItems.end()) return;
        const auto index = static_cast<size_t>(found - FItems.begin());
        FItems.erase(found);
        for (Walk* walk = FWalks; walk; walk = walk->Outer) {
            if (index < walk->Next) --walk->Next;
            if (index < walk->End) --walk->End;
        }
    }

    template <class Visit>
    void ForEach(Visit&& visit) {
        Walk walk{0, FItems.size(), FWalks};
        const WalkScope scope(*this, walk);
        while (walk.Next < walk.End) visit(FItems[walk.Next++]);
    }

private:
    struct Walk {
        size_t Next;  // the entry to visit next
        size_t End;   // the entries past it came during the walk
        Walk* Outer;
    };
    // Ends the walk also when a listener raises.
    struct WalkScope {
        WalkScope(NoticeList& list, Walk& walk) : List(list), Outer(walk.Outer) { List.FWalks = &walk; }
        ~WalkScope() { List.FWalks = Outer; }
        NoticeList& List;
        Walk* Outer;
    };

    std::vector<T*> FItems;
    Walk* FWalks = nullptr;  // the innermost walk in progress
};

}  // namespace db
