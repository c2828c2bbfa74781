// The control's accessible object: the system's, asked for everything but the name and the
// description.
#include "window/win32/Accessible.h"

#include <utility>

namespace win::native {
namespace {

// Hands a text out under COM's rule that the caller frees the BSTR. An empty text gives a null
// BSTR and S_FALSE, the answer that means there is no such property, so a client must not take
// S_FALSE for a failure.
HRESULT textOf(const std::wstring& text, BSTR* out) {
    if (out == nullptr) {
        return E_INVALIDARG;
    }
    *out = text.empty() ? nullptr : SysAllocString(text.c_str());
    return text.empty() ? S_FALSE : S_OK;
}

// A client names either the object itself, by the integer CHILDID_SELF, or one of its simple
// children by another number. Only the first is answered with our texts: child 3 of a list, say,
// is an item whose name the system has to give.
bool isSelf(const VARIANT& child) {
    return child.vt == VT_I4 && child.lVal == CHILDID_SELF;
}

}  // namespace

// The new object starts with a count of one, which belongs to the caller and is given up with
// Release. A null result means the system made no object and nothing is left to free, so callers
// have to test for it.
Accessible* Accessible::create(HWND hwnd, std::wstring name, std::wstring description) {
    IAccessible* system = nullptr;
    if (FAILED(CreateStdAccessibleObject(hwnd, OBJID_CLIENT, IID_IAccessible,
                                         reinterpret_cast<void**>(&system))) ||
        system == nullptr) {
        return nullptr;
    }
    // The reference that came with the system's object passes to the new one, so there is no
    // AddRef here, and the destructor releases it.
    return new Accessible(system, std::move(name), std::move(description));
}

Accessible::Accessible(IAccessible* system, std::wstring name, std::wstring description)
    : system_(system), name_(std::move(name)), description_(std::move(description)) {}

Accessible::~Accessible() {
    system_->Release();
}

HRESULT Accessible::QueryInterface(REFIID riid, void** object) {
    if (object == nullptr) {
        return E_POINTER;
    }
    // The three interfaces form one line of inheritance, so the same pointer serves for each of
    // them.
    if (IsEqualIID(riid, IID_IUnknown) || IsEqualIID(riid, IID_IDispatch) ||
        IsEqualIID(riid, IID_IAccessible)) {
        *object = static_cast<IAccessible*>(this);
        // Every pointer handed out carries its own reference, which the receiver releases.
        AddRef();
        return S_OK;
    }
    *object = nullptr;
    return E_NOINTERFACE;
}

ULONG Accessible::AddRef() {
    return static_cast<ULONG>(InterlockedIncrement(&references_));
}

ULONG Accessible::Release() {
    // The count is kept in a local because the object may be gone by the return: after the delete
    // no member can be read. With one client besides the creator the count goes from 2 to 1 to 0,
    // and the last of them to let go destroys the object, whichever it is.
    const LONG left = InterlockedDecrement(&references_);
    if (left == 0) {
        delete this;
    }
    return static_cast<ULONG>(left);
}

HRESULT Accessible::GetTypeInfoCount(UINT* count) {
    return system_->GetTypeInfoCount(count);
}
HRESULT Accessible::GetTypeInfo(UINT index, LCID locale, ITypeInfo** info) {
    return system_->GetTypeInfo(index, locale, info);
}
HRESULT Accessible::GetIDsOfNames(REFIID riid, LPOLESTR* names, UINT count, LCID locale,
                                  DISPID* ids) {
    return system_->GetIDsOfNames(riid, names, count, locale, ids);
}
HRESULT Accessible::Invoke(DISPID id, REFIID riid, LCID locale, WORD flags, DISPPARAMS* params,
                           VARIANT* result, EXCEPINFO* exception, UINT* wrong) {
    return system_->Invoke(id, riid, locale, flags, params, result, exception, wrong);
}

HRESULT Accessible::get_accName(VARIANT child, BSTR* name) {
    // With an empty name the question goes on to the system, which answers with the window's own
    // caption.
    if (isSelf(child) && !name_.empty()) {
        return textOf(name_, name);
    }
    return system_->get_accName(child, name);
}

HRESULT Accessible::get_accDescription(VARIANT child, BSTR* description) {
    // Unlike the name, an empty description does not fall back on the system: the client hears
    // that there is none, rather than a text the system worked out.
    if (isSelf(child)) {
        return textOf(description_, description);
    }
    return system_->get_accDescription(child, description);
}

HRESULT Accessible::get_accParent(IDispatch** parent) {
    return system_->get_accParent(parent);
}
HRESULT Accessible::get_accChildCount(long* count) {
    return system_->get_accChildCount(count);
}
// Whatever object the system gives for a child goes out as it is, without our name or description
// around it.
HRESULT Accessible::get_accChild(VARIANT child, IDispatch** object) {
    return system_->get_accChild(child, object);
}
HRESULT Accessible::get_accValue(VARIANT child, BSTR* value) {
    return system_->get_accValue(child, value);
}
HRESULT Accessible::get_accRole(VARIANT child, VARIANT* role) {
    return system_->get_accRole(child, role);
}
HRESULT Accessible::get_accState(VARIANT child, VARIANT* state) {
    return system_->get_accState(child, state);
}
HRESULT Accessible::get_accHelp(VARIANT child, BSTR* help) {
    return system_->get_accHelp(child, help);
}
HRESULT Accessible::get_accHelpTopic(BSTR* file, VARIANT child, long* topic) {
    return system_->get_accHelpTopic(file, child, topic);
}
HRESULT Accessible::get_accKeyboardShortcut(VARIANT child, BSTR* shortcut) {
    return system_->get_accKeyboardShortcut(child, shortcut);
}
HRESULT Accessible::get_accFocus(VARIANT* child) {
    return system_->get_accFocus(child);
}
HRESULT Accessible::get_accSelection(VARIANT* children) {
    return system_->get_accSelection(children);
}
HRESULT Accessible::get_accDefaultAction(VARIANT child, BSTR* action) {
    return system_->get_accDefaultAction(child, action);
}
HRESULT Accessible::accSelect(long flags, VARIANT child) {
    return system_->accSelect(flags, child);
}
HRESULT Accessible::accLocation(long* left, long* top, long* width, long* height, VARIANT child) {
    return system_->accLocation(left, top, width, height, child);
}
HRESULT Accessible::accNavigate(long direction, VARIANT start, VARIANT* end) {
    return system_->accNavigate(direction, start, end);
}
HRESULT Accessible::accHitTest(long left, long top, VARIANT* child) {
    return system_->accHitTest(left, top, child);
}
HRESULT Accessible::accDoDefaultAction(VARIANT child) {
    return system_->accDoDefaultAction(child);
}
// Setting a name goes to the system's object alone; name_ stays as it was and get_accName goes on
// answering with it.
HRESULT Accessible::put_accName(VARIANT child, BSTR name) {
    return system_->put_accName(child, name);
}
HRESULT Accessible::put_accValue(VARIANT child, BSTR value) {
    return system_->put_accValue(child, value);
}

}  // namespace win::native
