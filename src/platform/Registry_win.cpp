// The registry on Windows: the real keys, through wxRegKey.
#include "platform/Registry.h"

#include <wx/buffer.h>
#include <wx/log.h>
#include <wx/string.h>
// registry.h uses wxString and wxMemoryBuffer without including them.
#include <wx/msw/registry.h>

#include "platform/RegistryPath.h"

// Holds only the root and the path, not an open handle. Read, Write, DeleteSubKey and SubKeyExists
// each build a wxRegKey through Sub and drop it on return, so no change is left waiting for Close.
struct TRegistryKey::TImpl {
    wxRegKey::StdKey root;
    std::string path;
};

namespace {
wxRegKey Sub(const TRegistryKey::TImpl& k, const std::string& subPath)
{
    return wxRegKey(k.root, wxString::FromUTF8(JoinKeyPath(k.path, subPath)));
}
} // namespace

TRegistryKey::TRegistryKey(TRegRoot root, const std::string& keyPath) : impl_(new TImpl)
{
    impl_->root = root == TRegRoot::CurrentUser ? wxRegKey::HKCU : wxRegKey::HKCR;
    impl_->path = keyPath;
    // wxRegKey reports failures through wxLog; while this object lives they stay quiet and callers
    // see only the return value. It has to be declared before the first key call.
    wxLogNull quiet;
    wxRegKey key = Sub(*impl_, "");
    if (!key.Exists()) key.Create();
}

TRegistryKey::~TRegistryKey() = default;

bool TRegistryKey::Read(const std::string& subPath, const std::string& name, std::string& value) const
{
    wxLogNull quiet;
    wxRegKey key = Sub(*impl_, subPath);
    // Both checks come before the query, and `value` is assigned only after it succeeds, so a
    // caller's default survives a false return.
    if (!key.Exists() || !key.HasValue(wxString::FromUTF8(name))) return false;
    wxString v;
    if (!key.QueryValue(wxString::FromUTF8(name), v)) return false;
    value = v.utf8_string();
    return true;
}

bool TRegistryKey::Write(const std::string& subPath, const std::string& name, const std::string& value)
{
    wxLogNull quiet;
    wxRegKey key = Sub(*impl_, subPath);
    // A missing key is created on the first write; if that fails, nothing is set.
    if (!key.Exists() && !key.Create(false)) return false;
    return key.SetValue(wxString::FromUTF8(name), wxString::FromUTF8(value));
}

void TRegistryKey::DeleteSubKey(const std::string& subPath)
{
    wxLogNull quiet;
    wxRegKey key = Sub(*impl_, subPath);
    // DeleteSelf removes the subkeys too.
    if (key.Exists()) key.DeleteSelf();
}

bool TRegistryKey::SubKeyExists(const std::string& subPath) const
{
    wxLogNull quiet;
    return Sub(*impl_, subPath).Exists();
}

void TRegistryKey::Close() {}

std::string TRegistryKey::RootFilePath(TRegRoot) { return std::string(); }

std::string TRegistryKey::Refusal(TRegRoot) { return std::string(); }
