// The registry elsewhere: one text file per root in the user's
// configuration folder, read on opening and written on closing.
#include "platform/Registry.h"

#include <cstdlib>
#include <functional>
#include <map>
#include <vector>

#include <sys/stat.h>

#include <wx/filename.h>

#include "platform/RegistryPath.h"
#include "platform/RegistryTree.h"
#include "platform/SafeFile.h"

// Each root's file is parsed once and kept: a key that opens looks only at
// the file's identity (device, inode, size, modification time) and reads it
// again when another copy of the program, or the user, changed it. A key's
// changes go into the kept tree at once and are remembered as a list of
// steps; on closing, when the file changed meanwhile, they are replayed onto
// the file as it is then, so that two running copies only overwrite each
// other's values where both wrote the same one.
//
// A file over the size limit, or one that is no regular file, is refused
// for the whole run: the program runs on the defaults (and on what it writes
// meanwhile) and never writes that file.
struct TRegistryKey::TImpl {
    TRegRoot root;
    std::string path;
    std::string file;
    std::vector<std::function<void(TRegistryTree&)>> changes;
    bool closed = false;
};

namespace {

std::string ConfigFolder()
{
    const char* xdg = std::getenv("XDG_CONFIG_HOME");
    std::string base;
    if (xdg && *xdg == '/')
        base = xdg;
    else {
        const char* home = std::getenv("HOME");
        base = std::string(home ? home : "") + "/.config";
    }
    return base + "/quillet";
}

struct TFileStamp {
    bool present = false;
    dev_t device = 0;
    ino_t inode = 0;
    off_t size = 0;
    long long modifiedNs = 0;

    bool operator==(const TFileStamp& o) const
    {
        return present == o.present && device == o.device && inode == o.inode && size == o.size &&
               modifiedNs == o.modifiedNs;
    }
};

TFileStamp StampOf(const std::string& file)
{
    TFileStamp stamp;
    struct stat st;
    if (stat(file.c_str(), &st) != 0) return stamp;
    stamp.present = true;
    stamp.device = st.st_dev;
    stamp.inode = st.st_ino;
    stamp.size = st.st_size;
    stamp.modifiedNs = static_cast<long long>(st.st_mtim.tv_sec) * 1000000000LL + st.st_mtim.tv_nsec;
    return stamp;
}

// What the program holds of one root's file.
struct TRootFile {
    bool loaded = false;
    TFileStamp stamp; // of the file as last read or written
    TRegistryTree tree;
    std::string refusal; // not empty: refused for the run, never read or written again
};

TRootFile& RootFile(const std::string& file)
{
    static std::map<std::string, TRootFile> files;
    return files[file];
}

// Reads the file into `root` (an empty tree when there is none or it cannot
// be read), or refuses it.
void ReadRootFile(const std::string& file, TRootFile& root, const TFileStamp& stamp)
{
    root.loaded = true;
    root.stamp = stamp;
    root.tree = TRegistryTree();
    if (!stamp.present) return;
    std::string bytes, error;
    TReadFailure why = TReadFailure::None;
    if (ReadFileBytes(file, bytes, error, &why, kMaxSettingsFileBytes)) {
        root.tree = TRegistryTree::Parse(bytes);
    } else if (why == TReadFailure::TooLarge) {
        root.refusal = "The settings file " + file + " is larger than " + std::to_string(kMaxSettingsFileBytes >> 20) +
                       " MB. Quillet runs on its default settings and does not change that file.";
    } else if (why == TReadFailure::NotRegularFile) {
        root.refusal = NotRegularFileMessage(file) + " Quillet runs on its default settings.";
    }
}

// The root's tree, read again only when its file changed.
TRootFile& CurrentRoot(const std::string& file)
{
    TRootFile& root = RootFile(file);
    if (!root.refusal.empty()) return root;
    const TFileStamp now = StampOf(file);
    if (!root.loaded || !(now == root.stamp)) ReadRootFile(file, root, now);
    return root;
}

} // namespace

std::string TRegistryKey::Refusal(TRegRoot root)
{
    const std::string file = RootFilePath(root);
    return CurrentRoot(file).refusal;
}

std::string TRegistryKey::RootFilePath(TRegRoot root)
{
    return ConfigFolder() + (root == TRegRoot::CurrentUser ? "/HKEY_CURRENT_USER.reg" : "/HKEY_CLASSES_ROOT.reg");
}

TRegistryKey::TRegistryKey(TRegRoot root, const std::string& keyPath) : impl_(new TImpl)
{
    impl_->root = root;
    impl_->path = TRegistryTree::NormalizePath(keyPath);
    impl_->file = RootFilePath(root);
    TRegistryTree& tree = CurrentRoot(impl_->file).tree;
    if (!tree.KeyExists(impl_->path)) {
        std::string p = impl_->path;
        impl_->changes.push_back([p](TRegistryTree& t) { t.CreateKey(p); });
        tree.CreateKey(p);
    }
}

TRegistryKey::~TRegistryKey() { Close(); }

bool TRegistryKey::Read(const std::string& subPath, const std::string& name, std::string& value) const
{
    const std::string* v = RootFile(impl_->file).tree.Find(JoinKeyPath(impl_->path, subPath), name);
    if (!v) return false;
    value = *v;
    return true;
}

bool TRegistryKey::Write(const std::string& subPath, const std::string& name, const std::string& value)
{
    std::string p = JoinKeyPath(impl_->path, subPath);
    RootFile(impl_->file).tree.Set(p, name, value);
    impl_->changes.push_back([p, name, value](TRegistryTree& t) { t.Set(p, name, value); });
    return true;
}

void TRegistryKey::DeleteSubKey(const std::string& subPath)
{
    std::string p = JoinKeyPath(impl_->path, subPath);
    if (!RootFile(impl_->file).tree.DeleteKey(p)) return;
    impl_->changes.push_back([p](TRegistryTree& t) { t.DeleteKey(p); });
}

bool TRegistryKey::SubKeyExists(const std::string& subPath) const
{
    return RootFile(impl_->file).tree.KeyExists(JoinKeyPath(impl_->path, subPath));
}

void TRegistryKey::Close()
{
    if (impl_->closed) return;
    impl_->closed = true;
    if (impl_->changes.empty()) return;
    TRootFile& root = RootFile(impl_->file);
    if (!root.refusal.empty()) return;
    const std::string& file = impl_->file;
    std::string folder = file.substr(0, file.rfind('/'));
    // The folder holds the user's settings: only the user may enter it.
    wxFileName::Mkdir(wxString::FromUTF8(folder), 0700, wxPATH_MKDIR_FULL);
    const TFileStamp now = StampOf(file);
    if (!(now == root.stamp)) {
        // Someone else wrote the file since: this key's changes go onto it.
        ReadRootFile(file, root, now);
        if (!root.refusal.empty()) return;
        for (auto& change : impl_->changes) change(root.tree);
    }
    std::string error;
    // A settings file that cannot be written is not reported: the program
    // runs on the values it has.
    if (WriteFileSafely(file, root.tree.Serialize(), error)) root.stamp = StampOf(file);
}
