/*
 * Holds a registry root as a tree of nodes and turns it into text and back. Parse and the editing
 * calls go through Make, which adds missing nodes, and List, which gives a key its place in the
 * file; lookups go through Walk, which adds nothing. Each node keeps its lines in file order
 * beside an index of its values by lower-case name. The tree also keeps plain pointers to the
 * listed nodes, so a node must leave that map before it is freed.
 */
#include "platform/RegistryTree.h"

#include <algorithm>
#include <string_view>

namespace {

// Folds A to Z only, whatever the locale, and leaves other bytes as they are. The result is a map
// key; the spelling shown comes from the stored name.
std::string Lower(std::string_view s)
{
    std::string out(s);
    for (char& c : out)
        if (c >= 'A' && c <= 'Z') c = static_cast<char>(c + 32);
    return out;
}

// Backslash, line breaks and tabs are escaped so that one line always holds
// one value; in names also "=", "]" and "[", so that no value line can look
// like a key line. Readers of the older form, which did not escape "[",
// take "\[" as "[" like any escaped character.
void AppendEscaped(std::string& out, std::string_view s, bool isName)
{
    for (char c : s) {
        switch (c) {
        case '\\': out += "\\\\"; break;
        case '\r': out += "\\r"; break;
        case '\n': out += "\\n"; break;
        case '\t': out += "\\t"; break;
        case '=':
            if (isName)
                out += "\\e";
            else
                out += c;
            break;
        case ']':
            if (isName)
                out += "\\c";
            else
                out += c;
            break;
        // Unescaped, the name "[x" with the value "y]" would be written as [x=y], which Parse
        // takes for a key line. In a value the bracket can stay, because the name or "=" comes
        // before it.
        case '[':
            if (isName)
                out += "\\[";
            else
                out += c;
            break;
        default: out += c;
        }
    }
}

std::string Unescape(std::string_view s)
{
    std::string out;
    out.reserve(s.size());
    for (std::size_t i = 0; i < s.size(); ++i) {
        // A backslash at the very end has nothing to escape and is kept as it is.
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
        // This also undoes the doubled backslash and "\[", which stand for the character after the
        // backslash.
        default: out += n;
        }
    }
    return out;
}

// Finds the first "=" that is not escaped.
std::size_t FindAssign(std::string_view line)
{
    for (std::size_t i = 0; i < line.size(); ++i) {
        // The character after a backslash is skipped unseen: in a\=b=c the result is 4, not 2.
        if (line[i] == '\\')
            ++i;
        else if (line[i] == '=')
            return i;
    }
    return std::string::npos;
}

// Calls `part` for each non-empty part of a backslash path.
template <class F>
bool ForEachPart(std::string_view path, F part)
{
    std::size_t i = 0;
    while (i < path.size()) {
        std::size_t j = path.find('\\', i);
        if (j == std::string_view::npos) j = path.size();
        if (j > i && !part(path.substr(i, j - i))) return false;
        i = j + 1;
    }
    return true;
}

} // namespace

// One key, owned by its parent's children map. Lines are only ever appended or changed in place,
// never removed one by one, so the indexes in values stay right.
struct TRegistryTree::TNode {
    // One line of the key's part of the file: a value, or a line kept as read.
    struct TLine {
        bool kept = false;
        std::string name; // a value's name as first written
        std::string text; // the value, or the whole kept line
    };

    std::string name; // this part of the path, as first written
    TNode* parent = nullptr;
    std::map<std::string, std::unique_ptr<TNode>> children; // by lower-case name
    std::vector<TLine> lines;
    std::map<std::string, std::size_t> values; // lower-case name -> index in lines
    std::uint64_t order = 0;                   // 0: implied by a subkey, no line of its own

    // Each node gives its children to the pending list before it is destroyed, so its own
    // destructor finds none; otherwise a chain of 100000 keys would nest as many destructor calls.
    ~TNode()
    {
        // Deep trees are taken apart without recursion.
        std::vector<std::unique_ptr<TNode>> pending;
        for (auto& c : children) pending.push_back(std::move(c.second));
        children.clear();
        while (!pending.empty()) {
            std::unique_ptr<TNode> n = std::move(pending.back());
            pending.pop_back();
            for (auto& c : n->children) pending.push_back(std::move(c.second));
            n->children.clear();
        }
    }
};

TRegistryTree::TRegistryTree() : root_(new TNode) {}
TRegistryTree::~TRegistryTree() = default;
// Nodes live on the heap and do not move with the tree, so the parent pointers and those in
// listed_ stay valid. The tree moved from has no root left and may only be assigned to or
// destroyed.
TRegistryTree::TRegistryTree(TRegistryTree&&) noexcept = default;
TRegistryTree& TRegistryTree::operator=(TRegistryTree&&) noexcept = default;

std::string TRegistryTree::NormalizePath(const std::string& path)
{
    std::string out;
    out.reserve(path.size());
    ForEachPart(path, [&out](std::string_view part) {
        if (!out.empty()) out += '\\';
        out.append(part);
        return true;
    });
    return out;
}

// Null as soon as one part is missing; an empty path gives the root.
TRegistryTree::TNode* TRegistryTree::Walk(const std::string& path) const
{
    TNode* node = root_.get();
    bool found = ForEachPart(path, [&node](std::string_view part) {
        auto it = node->children.find(Lower(part));
        if (it == node->children.end()) return false;
        node = it->second.get();
        return true;
    });
    return found ? node : nullptr;
}

TRegistryTree::TNode* TRegistryTree::Make(const std::string& path)
{
    // Every parent exists as a key of its own, as in the registry.
    TNode* node = root_.get();
    ForEachPart(path, [&node](std::string_view part) {
        std::unique_ptr<TNode>& child = node->children[Lower(part)];
        if (!child) {
            child.reset(new TNode);
            child->name = std::string(part);
            child->parent = node;
        }
        node = child.get();
        return true;
    });
    return node;
}

// The first number a key gets is its place in the file for good; listing it again changes nothing.
// Numbers start at 1 because 0 marks a key without a line.
void TRegistryTree::List(TNode* node)
{
    if (node->order != 0) return;
    node->order = nextOrder_++;
    listed_[node->order] = node;
}

bool TRegistryTree::KeyExists(const std::string& path) const
{
    const TNode* node = Walk(path);
    // The root node is always there, so it counts as a key only once it was listed.
    return node && (node != root_.get() || node->order != 0);
}

// The pointer leads into the node's lines: copy the value before the tree is changed.
const std::string* TRegistryTree::Find(const std::string& path, const std::string& name) const
{
    const TNode* node = Walk(path);
    if (!node) return nullptr;
    auto v = node->values.find(Lower(name));
    return v == node->values.end() ? nullptr : &node->lines[v->second].text;
}

void TRegistryTree::CreateKey(const std::string& path) { List(Make(path)); }

void TRegistryTree::Set(const std::string& path, const std::string& name, const std::string& value)
{
    TNode* node = Make(path);
    List(node);
    // The size before the append is the index the new line will get. When the name is known,
    // nothing is inserted and the old line takes the new text: setting "FONT" after "Font" keeps
    // the name "Font" and its place.
    auto ins = node->values.emplace(Lower(name), node->lines.size());
    if (ins.second) {
        TNode::TLine line;
        line.name = name;
        line.text = value;
        node->lines.push_back(std::move(line));
    } else {
        node->lines[ins.first->second].text = value;
    }
}

bool TRegistryTree::DeleteKey(const std::string& path)
{
    TNode* node = Walk(path);
    if (!node || node == root_.get()) return false;
    // The whole subtree leaves listed_ first, since erasing the child below frees all its nodes
    // and Serialize would follow dead pointers.
    std::vector<TNode*> pending{node};
    while (!pending.empty()) {
        TNode* n = pending.back();
        pending.pop_back();
        if (n->order != 0) listed_.erase(n->order);
        for (auto& c : n->children) pending.push_back(c.second.get());
    }
    TNode* parent = node->parent;
    parent->children.erase(Lower(node->name));
    // A parent that was only implied by this key still exists: it gets a
    // line of its own, as the registry keeps it.
    if (parent != root_.get() && parent->children.empty()) List(parent);
    return true;
}

std::vector<std::string> TRegistryTree::KeyPaths() const
{
    std::vector<std::string> out;
    std::vector<std::pair<const TNode*, std::string>> pending;
    // Children are pushed in reverse, so the stack gives them back in the order of their
    // lower-case names.
    for (auto it = root_->children.rbegin(); it != root_->children.rend(); ++it)
        pending.emplace_back(it->second.get(), it->second->name);
    while (!pending.empty()) {
        auto [node, path] = std::move(pending.back());
        pending.pop_back();
        for (auto it = node->children.rbegin(); it != node->children.rend(); ++it)
            pending.emplace_back(it->second.get(), path + '\\' + it->second->name);
        // The path is moved out only after the children's paths were built from it.
        out.push_back(std::move(path));
    }
    return out;
}

std::string TRegistryTree::Serialize() const
{
    std::string out;
    for (const std::string& line : head_) {
        out += line;
        out += '\n';
    }
    std::vector<const TNode*> chain;
    for (const auto& entry : listed_) {
        const TNode* node = entry.second;
        chain.clear();
        // Climbs from the key to the root, so the names are written in reverse. The root itself
        // gives an empty chain and the line "[]", which Parse reads back as the root.
        for (const TNode* n = node; n != root_.get(); n = n->parent) chain.push_back(n);
        out += '[';
        for (auto it = chain.rbegin(); it != chain.rend(); ++it) {
            // Two backslashes go into the file for each separator: a\b becomes [a\\b]. Parse
            // unescapes the whole path first and splits it afterwards.
            if (it != chain.rbegin()) out += "\\\\";
            AppendEscaped(out, (*it)->name, true);
        }
        out += "]\n";
        for (const TNode::TLine& line : node->lines) {
            if (line.kept) {
                out += line.text;
            } else {
                AppendEscaped(out, line.name, true);
                out += '=';
                AppendEscaped(out, line.text, false);
            }
            out += '\n';
        }
    }
    return out;
}

TRegistryTree TRegistryTree::Parse(const std::string& text)
{
    TRegistryTree tree;
    TNode* current = nullptr;
    std::size_t i = 0;
    const std::string_view all(text);
    while (i < all.size()) {
        std::size_t j = all.find('\n', i);
        if (j == std::string_view::npos) j = all.size();
        const std::string_view raw = all.substr(i, j - i);
        i = j + 1;
        std::string_view line = raw;
        // Only a line end can leave a bare carriage return here, as AppendEscaped writes one
        // inside a value as \r. Kept lines use raw and so keep theirs.
        if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
        if (line.size() >= 2 && line.front() == '[' && line.back() == ']') {
            current = tree.Make(Unescape(line.substr(1, line.size() - 2)));
            tree.List(current);
            continue;
        }
        std::size_t eq = line.empty() ? std::string::npos : FindAssign(line);
        if (!current) {
            tree.head_.emplace_back(raw);
        } else if (eq == std::string::npos) {
            TNode::TLine kept;
            kept.kept = true;
            kept.text = std::string(raw);
            current->lines.push_back(std::move(kept));
        } else {
            std::string name = Unescape(line.substr(0, eq));
            std::string value = Unescape(line.substr(eq + 1));
            // Of two lines for one name the later value wins in the earlier one's place: "x=1" and
            // then "X=2" leave the single line "x=2".
            auto ins = current->values.emplace(Lower(name), current->lines.size());
            if (ins.second) {
                TNode::TLine v;
                v.name = std::move(name);
                v.text = std::move(value);
                current->lines.push_back(std::move(v));
            } else {
                current->lines[ins.first->second].text = std::move(value);
            }
        }
    }
    return tree;
}
