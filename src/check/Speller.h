#pragma once
#include <functional>
#include <memory>
#include <mutex>
#include <set>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "check/Problems.h"

// Spelling with hunspell: one dictionary, the user's own words and the words
// ignored for this session. Safe to use from several threads.

struct TDictionaryFiles {
    std::string name; // "en_US"
    std::string aff, dic;
    bool found() const { return !dic.empty(); }
};

// The dictionary for a language ("en-US", "en_us", "de") in the first of
// `folders` that has one: the exact name first, then (for a language without
// a region, or a region none has) the first of that language, en_US before
// other English ones.
TDictionaryFiles FindDictionary(const std::vector<std::string>& folders, std::string_view language);

// The names of every dictionary in `folders` ("de_DE", "en_US"), sorted.
std::vector<std::string> DictionaryNames(const std::vector<std::string>& folders);

// A personal word list: one word a line, UTF-8; missing file, no words.
std::vector<std::string> ReadWordList(const std::string& path);
// Adds a word to the list file (creating its folder); false when it cannot.
bool AppendToWordList(const std::string& path, const std::string& word);

class TSpeller {
public:
    explicit TSpeller(const TDictionaryFiles& files);
    ~TSpeller();
    TSpeller(const TSpeller&) = delete;
    TSpeller& operator=(const TSpeller&) = delete;

    bool ok() const { return handle_ != nullptr; }
    const std::string& name() const { return name_; }

    bool Check(const std::string& word);
    std::vector<std::string> Suggest(const std::string& word, std::size_t most = 8);
    // Takes the word as correct from now on (the personal list, for this run).
    void Add(const std::string& word);
    // Takes the word as correct for this session only.
    void Ignore(const std::string& word);

    // The misspelt words of a page, as problems (warnings of kind Spelling),
    // at most `most` of them; it ends early when `stop` (asked now and then)
    // says so.
    std::vector<TProblem> CheckPage(std::string_view page, std::size_t most = static_cast<std::size_t>(-1),
                                    const std::function<bool()>& stop = {});

private:
    struct THandle;
    std::string name_;
    THandle* handle_ = nullptr;
    std::mutex lock_;
    std::set<std::string> ignored_;
    // hunspell's answers so far, by word: a page asks for the same words
    // again at every check, and a look-up here costs far less than asking.
    std::unordered_map<std::string, bool> known_;
};

// The message of a misspelt word.
std::string MisspeltMessage(std::string_view word);
