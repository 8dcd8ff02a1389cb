#pragma once
// The fallback hook of a full-screen format: a multicast event whose entries
// each ask for one load from the second network. Every high-tier request adds
// one entry and each impression, open or close removes the newest, so failed
// loads leave entries behind and a later fire loads once per entry. Main thread only.

#include <functional>
#include <vector>

namespace Corvane_Mediation {

template <class Delegate>
class VireoHook {
public:
    void Subscribe(Delegate entry) { entries_.push_back(std::move(entry)); }
    void RemoveOne() {
        if (!entries_.empty()) entries_.pop_back();
    }
    // Runs over a copy: an entry may subscribe or remove while the hook fires.
    void Fire() const {
        if (entries_.empty()) return;
        const std::vector<Delegate> copy = entries_;
        for (const Delegate& entry : copy)
            if (entry) entry();
    }
    size_t size() const { return entries_.size(); }
    void Clear() { entries_.clear(); }

private:
    std::vector<Delegate> entries_;
};

}  // namespace Corvane_Mediation
