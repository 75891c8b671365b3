#pragma once
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

// What a whole-text step changes, kept so that the step can be done, undone
// and redone: the stretches in which the two texts differ, with the bytes of
// only the side that is not in the editor (the editor holds the other).
// Each swap puts the other side's bytes in and keeps this side's instead,
// so the step holds at most its changed bytes once, plus twelve bytes a
// stretch.
class TTextSwap {
public:
    // The step from `old` to `now`, not yet done: the editor holds `old`,
    // the step holds now's bytes of the stretches. Of the ways to cut the
    // texts into stretches (line by line, or, where one text is the other
    // with pieces taken out, those pieces) the one that holds less is taken.
    static TTextSwap Between(std::string_view old, std::string_view now);

    bool Empty() const { return runs_.empty(); }
    // True while the editor is to hold the new text.
    bool Done() const { return done_; }
    std::size_t Stretches() const { return runs_.size(); }
    // The memory the step holds, in bytes.
    std::size_t HeldBytes() const { return held_.capacity() + runs_.capacity() * sizeof(TRun); }

    // Puts the other side in: calls replace(position, length, bytes) for
    // each stretch, from the last to the first, where position and length
    // are the stretch's in `current` (the text the editor holds now, read
    // before the first call) and bytes are the other side's; then keeps
    // current's bytes of the stretches instead.
    template <class TReplace>
    void Swap(std::string_view current, TReplace&& replace);

    // Where the first and the last stretch end in the text the last Swap
    // made.
    std::size_t FirstEnd() const { return firstEnd_; }
    std::size_t LastEnd() const { return lastEnd_; }

private:
    struct TRun {
        std::uint32_t same;      // unchanged bytes before the stretch
        std::uint32_t oldLength; // the stretch in the old text
        std::uint32_t newLength; // and in the new one
    };
    struct TPlace {
        std::size_t at;   // in the current text
        std::size_t from; // in held_
    };
    // Reads current's bytes of the stretches into `kept` and where each
    // stretch is; sets the ends for the text to be made.
    std::vector<TPlace> Places(std::string_view current, std::string& kept);
    std::size_t Here(const TRun& r) const { return done_ ? r.newLength : r.oldLength; }
    std::size_t There(const TRun& r) const { return done_ ? r.oldLength : r.newLength; }

    std::vector<TRun> runs_;
    std::string held_; // the other side's bytes of the stretches, in order
    bool done_ = false;
    std::size_t firstEnd_ = 0, lastEnd_ = 0;
};

template <class TReplace>
void TTextSwap::Swap(std::string_view current, TReplace&& replace)
{
    std::string kept;
    const std::vector<TPlace> places = Places(current, kept);
    for (std::size_t k = runs_.size(); k-- > 0;)
        replace(places[k].at, Here(runs_[k]), std::string_view(held_.data() + places[k].from, There(runs_[k])));
    held_.swap(kept);
    done_ = !done_;
}
