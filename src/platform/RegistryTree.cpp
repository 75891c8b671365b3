#include "platform/RegistryTree.h"

namespace {

std::string Lower(const std::string& s)
{
    std::string out = s;
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// Backslash, line breaks and "=" (in names) are escaped so that one line
// always holds one value.
std::string Escape(const std::string& s, bool isName)
{
    std::string out;
    out.reserve(s.size());
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '=': out += isName ? "\\e" : "="; break;
        case ']': out += isName ? "\\c" : "]"; break;
        default: out += c;
        }
    }
    return out;
}

std::string Unescape(const std::string& s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        if (s[i] != '\\' || i + 1 == s.size()) {
            out += s[i];
            continue;
        }
        char n = s[++i];
        switch (n) {
        case 'r': out += '\r'; break;
        case 'n': out += '\n'; break;
        case 't': out += '\t'; break;
        case 'e': out += '='; break;
        case 'c': out += ']'; break;
        default: out += n;
        }
    }
    return out;
}

// Finds the first "=" that is not escaped.
std::size_t FindAssign(const std::string& line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
            return i;
    }
    return std::string::npos;
}

} // namespace

std::string TRegistryTree::NormalizePath(const std::string& path)
{
    std::string out;
    std::size_t i = 0;
    while (i < path.size()) {
        std::size_t j = path.find('\\', i);
        if (j == std::string::npos) j = path.size();
        if (j > i) {
            if (!out.empty()) out += '\\';
            out.append(path, i, j - i);
        }
        i = j + 1;
    }
    return out;
}

bool TRegistryTree::KeyExists(const std::string& path) const
{
    return keys_.count(Lower(NormalizePath(path))) != 0;
}

const std::string* TRegistryTree::Find(const std::string& path, const std::string& name) const
{
    auto k = keys_.find(Lower(NormalizePath(path)));
    if (k == keys_.end()) return nullptr;
    auto v = k->second.values.find(Lower(name));
    return v == k->second.values.end() ? nullptr : &v->second.value;
}

void TRegistryTree::CreateKey(const std::string& path)
{
    std::string norm = NormalizePath(path);
    // Every parent exists as a key of its own, as in the registry.
    std::size_t i = 0;
    while (true) {
        std::size_t j = norm.find('\\', i);
        std::string part = j == std::string::npos ? norm : norm.substr(0, j);
        std::string low = Lower(part);
        if (!part.empty() && !keys_.count(low)) keys_[low].path = part;
        if (j == std::string::npos) break;
        i = j + 1;
    }
}

void TRegistryTree::Set(const std::string& path, const std::string& name, const std::string& value)
{
    CreateKey(path);
    TKey& key = keys_[Lower(NormalizePath(path))];
    TValue& v = key.values[Lower(name)];
    if (v.name.empty()) v.name = name;
    v.value = value;
}

bool TRegistryTree::DeleteKey(const std::string& path)
{
    std::string low = Lower(NormalizePath(path));
    if (low.empty()) return false;
    auto it = keys_.lower_bound(low);
    bool any = false;
    while (it != keys_.end()) {
        const std::string& p = it->first;
        bool inside = p == low || (p.size() > low.size() && p.compare(0, low.size(), low) == 0 &&
                                   p[low.size()] == '\\');
        if (!inside) {
            // Keys inside `low` sort right after it, except that "a b" sorts
            // between "a" and "a\b"; skip over such neighbours.
            if (p.compare(0, low.size(), low) == 0 && p.size() > low.size()) {
                ++it;
                continue;
            }
            break;
        }
        it = keys_.erase(it);
        any = true;
    }
    return any;
}

std::vector<std::string> TRegistryTree::KeyPaths() const
{
    std::vector<std::string> out;
    for (const auto& k : keys_) out.push_back(k.second.path);
    return out;
}

std::string TRegistryTree::Serialize() const
{
    std::string out;
    for (const auto& k : keys_) {
        out += '[' + Escape(k.second.path, true) + "]\n";
        for (const auto& v : k.second.values)
            out += Escape(v.second.name, true) + '=' + Escape(v.second.value, false) + '\n';
    }
    return out;
}

TRegistryTree TRegistryTree::Parse(const std::string& text)
{
    TRegistryTree tree;
    std::string current;
    bool haveKey = false;
    std::size_t i = 0;
    while (i < text.size()) {
        std::size_t j = text.find('\n', i);
        if (j == std::string::npos) j = text.size();
        std::string line = text.substr(i, j - i);
        i = j + 1;
        if (!line.empty() && line.back() == '\r') line.pop_back();
        if (line.empty()) continue;
        if (line.front() == '[' && line.back() == ']') {
            current = Unescape(line.substr(1, line.size() - 2));
            tree.CreateKey(current);
            haveKey = true;
            continue;
        }
        std::size_t eq = FindAssign(line);
        if (!haveKey || eq == std::string::npos) continue; // not ours: skip the line
        tree.Set(current, Unescape(line.substr(0, eq)), Unescape(line.substr(eq + 1)));
    }
    return tree;
}
