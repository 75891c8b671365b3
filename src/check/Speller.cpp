/*
 * Finds dictionaries by language tag, keeps the personal word list file and checks words with
 * hunspell. FindDictionary turns a tag into a pair of .aff and .dic files, from which a TSpeller
 * opens one hunspell handle. CheckPage walks the words of a page and makes a problem of those that
 * Check turns down; Check looks at the ignored words, then at the answers kept, and asks hunspell
 * last. Checking, suggesting, adding and ignoring take the same lock, as they share the handle and
 * the word tables.
 */
#include "check/Speller.h"

#include <algorithm>
#include <filesystem>
#include <fstream>

#include <hunspell.h>

#include "check/SpellWords.h"

namespace fs = std::filesystem;

namespace {
constexpr std::size_t kMostKnown = 200000; // words whose answer is kept
} // namespace

struct TSpeller::THandle {
    Hunhandle* h;
};

namespace {

bool FileExists(const fs::path& p)
{
    std::error_code ec;
    return fs::is_regular_file(p, ec);
}

// Both files must be there, since hunspell needs the pair; with one missing the result is empty
// and found() is false.
TDictionaryFiles FilesIn(const std::string& folder, const std::string& name)
{
    const fs::path dic = fs::u8path(folder) / fs::u8path(name + ".dic");
    const fs::path aff = fs::u8path(folder) / fs::u8path(name + ".aff");
    if (FileExists(dic) && FileExists(aff)) return {name, aff.u8string(), dic.u8string()};
    return {};
}

} // namespace

std::vector<std::string> DictionaryNames(const std::vector<std::string>& folders)
{
    std::vector<std::string> names;
    for (const std::string& folder : folders) {
        std::error_code ec;
        // A missing or unreadable folder sets ec and is passed over without an exception.
        for (fs::directory_iterator it(fs::u8path(folder), ec), end; !ec && it != end; it.increment(ec)) {
            const fs::path p = it->path();
            if (p.extension() != ".dic") continue;
            const std::string stem = p.stem().u8string();
            if (FilesIn(folder, stem).found()) names.push_back(stem);
        }
    }
    std::sort(names.begin(), names.end());
    // unique drops only equal neighbours, so the sort has to come first; a name held by two
    // folders is then given once.
    names.erase(std::unique(names.begin(), names.end()), names.end());
    return names;
}

TDictionaryFiles FindDictionary(const std::vector<std::string>& folders, std::string_view language)
{
    const std::string name = DictionaryName(language);
    if (name.empty()) return {};
    const std::string lang = name.substr(0, name.find('_'));
    // Each folder is tried in full before the next: for "en-GB" an en_US in the first folder wins
    // over an en_GB in the second.
    for (const std::string& folder : folders) {
        if (TDictionaryFiles f = FilesIn(folder, name); f.found()) return f;
        if (lang == "en")
            if (TDictionaryFiles f = FilesIn(folder, "en_US"); f.found()) return f;
        // The underscore is part of the comparison, so "de" takes "de_AT" but not a longer code
        // that merely starts with "de".
        for (const std::string& other : DictionaryNames({folder}))
            if (other.compare(0, lang.size() + 1, lang + "_") == 0 || other == lang) return FilesIn(folder, other);
    }
    return {};
}

std::vector<std::string> ReadWordList(const std::string& path)
{
    std::vector<std::string> words;
    std::ifstream in(fs::u8path(path), std::ios::binary);
    std::string line;
    while (std::getline(in, line)) {
        while (!line.empty() && (line.back() == '\r' || line.back() == ' ')) line.pop_back();
        if (!line.empty()) words.push_back(line);
    }
    return words;
}

bool AppendToWordList(const std::string& path, const std::string& word)
{
    std::error_code ec;
    const fs::path p = fs::u8path(path);
    if (p.has_parent_path()) fs::create_directories(p.parent_path(), ec);
    std::ofstream out(p, std::ios::binary | std::ios::app);
    out << word << '\n';
    return static_cast<bool>(out.flush());
}

std::string MisspeltMessage(std::string_view word) { return "possible misspelling \"" + std::string(word) + "\""; }

TSpeller::TSpeller(const TDictionaryFiles& files) : name_(files.name)
{
    if (!files.found()) return;
    Hunhandle* h = Hunspell_create(files.aff.c_str(), files.dic.c_str());
    if (h) handle_ = new THandle{h};
}

TSpeller::~TSpeller()
{
    if (handle_) Hunspell_destroy(handle_->h);
    delete handle_;
}

bool TSpeller::Check(const std::string& word)
{
    if (!handle_) return true;
    std::lock_guard<std::mutex> guard(lock_);
    // Ignored words come before the kept answers, so Ignore can leave known_ alone even when it
    // holds false for the word.
    if (ignored_.count(word)) return true;
    if (auto it = known_.find(word); it != known_.end()) return it->second;
    const bool good = Hunspell_spell(handle_->h, word.c_str()) != 0;
    // Bounded: a page of generated nonsense must not grow it without end.
    if (known_.size() >= kMostKnown) known_.clear();
    known_.emplace(word, good);
    return good;
}

std::vector<std::string> TSpeller::Suggest(const std::string& word, std::size_t most)
{
    std::vector<std::string> out;
    if (!handle_) return out;
    std::lock_guard<std::mutex> guard(lock_);
    char** list = nullptr;
    const int n = Hunspell_suggest(handle_->h, &list, word.c_str());
    for (int i = 0; i < n && out.size() < most; ++i) out.push_back(list[i]);
    // The strings belong to hunspell and go back to it with the full count n; out holds copies by
    // now.
    if (list) Hunspell_free_list(handle_->h, &list, n);
    return out;
}

void TSpeller::Add(const std::string& word)
{
    if (!handle_) return;
    std::lock_guard<std::mutex> guard(lock_);
    Hunspell_add(handle_->h, word.c_str());
    known_.clear(); // the word added may make other forms of it correct too
}

void TSpeller::Ignore(const std::string& word)
{
    std::lock_guard<std::mutex> guard(lock_);
    ignored_.insert(word);
}

std::vector<TProblem> TSpeller::CheckPage(std::string_view page, std::size_t most, const std::function<bool()>& stop)
{
    std::vector<TProblem> problems;
    if (!handle_) return problems;
    TTextPlaces places(page);
    std::size_t asked = 0;
    ForEachSpellWord(page, [&](const TSpellWord& w) {
        if (problems.size() >= most) return false;
        // stop is asked at every 4096th word, which spares a call for each one.
        if (++asked % 4096 == 0 && stop && stop()) return false;
        const std::string word(page.substr(w.offset, w.length));
        // Check takes the lock for one word at a time, so another thread can get its suggestions
        // in the middle of a long page.
        if (Check(word)) return true;
        TProblem p;
        p.offset = w.offset;
        p.length = w.length;
        p.kind = TProblemKind::Spelling;
        p.level = TProblemLevel::Warning;
        p.message = MisspeltMessage(word);
        places.Place(p.offset, p.line, p.column);
        problems.push_back(std::move(p));
        return true;
    });
    return problems;
}
