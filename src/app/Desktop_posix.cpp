#include "app/Desktop.h"

#include <algorithm>
#include <memory>
#include <vector>

#include <gtk/gtk-a11y.h>
#include <gtk/gtk.h>
#include <wx/aui/auibar.h>
#include <wx/aui/framemanager.h>
#include <wx/graphics.h>
#include <wx/image.h>
#include <wx/imaglist.h>
#include <wx/notebook.h>
#include <wx/treectrl.h>
#include <wx/toplevel.h>
#include <wx/event.h>
#include <wx/window.h>

// ---------------------------------------------------------------------------
// Keys

int DigitKeyOf(const wxKeyEvent& event)
{
    const int key = event.GetKeyCode();
    if (key >= WXK_NUMPAD0 && key <= WXK_NUMPAD9) return key - WXK_NUMPAD0;
    // The key's own symbol without Shift, from the hardware key code: the
    // window library derives its key code from the first key that makes the
    // shifted character, which for "(" and ")" can be a key of their own.
    GdkKeymap* keymap = gdk_keymap_get_for_display(gdk_display_get_default());
    guint keyval = 0;
    if (keymap && event.GetRawKeyFlags() != 0 &&
        gdk_keymap_translate_keyboard_state(keymap, event.GetRawKeyFlags(), GdkModifierType(0), 0, &keyval, nullptr,
                                            nullptr, nullptr)) {
        if (keyval >= GDK_KEY_0 && keyval <= GDK_KEY_9) return static_cast<int>(keyval - GDK_KEY_0);
        return -1;
    }
    if (key >= '0' && key <= '9') return key - '0';
    return -1;
}

// ---------------------------------------------------------------------------
// Page letters

namespace {

GtkLabel* LabelIn(GtkWidget* w)
{
    if (!w) return nullptr;
    if (GTK_IS_LABEL(w)) return GTK_LABEL(w);
    if (!GTK_IS_CONTAINER(w)) return nullptr;
    GList* children = gtk_container_get_children(GTK_CONTAINER(w));
    GtkLabel* found = nullptr;
    for (GList* c = children; c && !found; c = c->next) found = LabelIn(GTK_WIDGET(c->data));
    g_list_free(children);
    return found;
}

} // namespace

void ShowPageLetter(wxNotebook& book, size_t index, const wxString& caption)
{
    wxWindow* page = book.GetPage(index);
    if (!page || !book.m_widget || !page->m_widget) return;
    GtkLabel* label = LabelIn(gtk_notebook_get_tab_label(GTK_NOTEBOOK(book.m_widget), page->m_widget));
    if (!label) return;
    // GTK marks the letter with "_"; the program's own letters are what
    // RouteLabelShortcuts answers, so the label gets no widget of its own.
    wxString marked;
    for (size_t i = 0; i < caption.length(); ++i) {
        const wxUniChar c = caption[i];
        if (c == '&' && i + 1 < caption.length() && caption[i + 1] == '&') {
            marked += '&';
            ++i;
        } else if (c == '&') {
            marked += '_';
        } else if (c == '_') {
            marked += "__";
        } else {
            marked += c;
        }
    }
    gtk_label_set_text_with_mnemonic(label, marked.utf8_str());
}

// ---------------------------------------------------------------------------
// Roles and names

namespace {

// The accessible objects of a window: its outer widget and, for a window
// that scrolls, the drawing area inside it.
std::vector<AtkObject*> AccessiblesOf(wxWindow& window)
{
    std::vector<AtkObject*> out;
    for (GtkWidget* w : {window.m_widget, window.m_wxwindow})
        if (w && (out.empty() || w != window.m_widget)) out.push_back(gtk_widget_get_accessible(w));
    return out;
}

AtkRole AtkRoleOf(TAccessibleRole role)
{
    switch (role) {
    case TAccessibleRole::StatusBar: return ATK_ROLE_STATUSBAR;
    case TAccessibleRole::Tree: return ATK_ROLE_TREE;
    case TAccessibleRole::List: return ATK_ROLE_LIST;
    case TAccessibleRole::ToolBar: return ATK_ROLE_TOOL_BAR;
    default: return ATK_ROLE_PANEL;
    }
}

} // namespace

void SetAccessibleRole(wxWindow& window, TAccessibleRole role, const wxString& name)
{
    const std::vector<AtkObject*> objects = AccessiblesOf(window);
    for (std::size_t i = 0; i < objects.size(); ++i) {
        // The inner one carries the role; an outer scrolled frame keeps its own.
        if (i + 1 == objects.size()) atk_object_set_role(objects[i], AtkRoleOf(role));
        atk_object_set_name(objects[i], name.utf8_str());
    }
}

void SetAccessibleDescription(wxWindow& window, const wxString& description)
{
    for (AtkObject* o : AccessiblesOf(window)) atk_object_set_description(o, description.utf8_str());
}

// ---------------------------------------------------------------------------
// Tool bars
//
// A wxAuiToolBar draws its tools itself, so GTK knows none of them. Each
// tool gets an accessible object of its own (TToolAccessible), and the bar's
// accessible lists them as its children. The bar's widget is of the window
// library's generic class, whose accessible type becomes TBarAccessible: it
// answers like the container it derives from for every widget without tools.

namespace {

struct TBarTools;

struct TToolAccessible {
    AtkObject parent;
    TBarTools* owner; // null once the bar is gone
    int id;
    int index;
};

struct TToolAccessibleClass {
    AtkObjectClass parent;
};

// What a bar's accessible lists: its tools in order, and the controls on it.
struct TBarTools {
    wxAuiToolBar* bar = nullptr;
    std::function<void(int)> click;
    struct TChild {
        AtkObject* tool = nullptr;   // ours
        wxWindow* control = nullptr; // a control's own accessible
    };
    std::vector<TChild> children;
};

const char* const kBarToolsKey = "quillet-bar-tools";

gpointer toolParentClass = nullptr;
gpointer barParentClass = nullptr;

TToolAccessible* ToolOf(gpointer p) { return static_cast<TToolAccessible*>(p); }

wxAuiToolBarItem* ItemOf(TToolAccessible* t) { return t->owner ? t->owner->bar->FindTool(t->id) : nullptr; }

AtkStateSet* ToolStates(AtkObject* obj)
{
    AtkStateSet* set = ATK_OBJECT_CLASS(toolParentClass)->ref_state_set(obj);
    TToolAccessible* t = ToolOf(obj);
    wxAuiToolBarItem* item = ItemOf(t);
    if (!item) {
        atk_state_set_add_state(set, ATK_STATE_DEFUNCT);
        return set;
    }
    if (!(item->GetState() & wxAUI_BUTTON_STATE_DISABLED)) {
        atk_state_set_add_state(set, ATK_STATE_ENABLED);
        atk_state_set_add_state(set, ATK_STATE_SENSITIVE);
    }
    if (t->owner->bar->IsShownOnScreen()) {
        atk_state_set_add_state(set, ATK_STATE_VISIBLE);
        atk_state_set_add_state(set, ATK_STATE_SHOWING);
    }
    if (item->GetKind() == wxITEM_CHECK) {
        atk_state_set_add_state(set, ATK_STATE_CHECKABLE);
        if (item->GetState() & wxAUI_BUTTON_STATE_CHECKED) atk_state_set_add_state(set, ATK_STATE_CHECKED);
    }
    return set;
}

gint ToolIndex(AtkObject* obj) { return ToolOf(obj)->index; }

void ToolExtents(AtkComponent* component, gint* x, gint* y, gint* width, gint* height, AtkCoordType type)
{
    *x = *y = *width = *height = 0;
    TToolAccessible* t = ToolOf(component);
    if (!ItemOf(t)) return;
    wxAuiToolBar* bar = t->owner->bar;
    const wxRect r = bar->GetToolRect(t->id);
    wxPoint at = bar->ClientToScreen(r.GetTopLeft());
    if (type == ATK_XY_WINDOW) at -= wxGetTopLevelParent(bar)->GetScreenPosition();
    *x = at.x;
    *y = at.y;
    *width = r.width;
    *height = r.height;
}

gboolean ToolDoAction(AtkAction* action, gint i)
{
    TToolAccessible* t = ToolOf(action);
    if (i != 0 || !ItemOf(t)) return FALSE;
    // Later, in the window's own turn: the screen reader's call waits meanwhile.
    const int id = t->id;
    TBarTools* owner = t->owner;
    owner->bar->CallAfter([owner, id] { owner->click(id); });
    return TRUE;
}

gint ToolActionCount(AtkAction*) { return 1; }

const gchar* ToolActionName(AtkAction*, gint i) { return i == 0 ? "click" : nullptr; }

void ToolClassInit(gpointer klass, gpointer)
{
    toolParentClass = g_type_class_peek_parent(klass);
    auto* object = ATK_OBJECT_CLASS(klass);
    object->ref_state_set = ToolStates;
    object->get_index_in_parent = ToolIndex;
}

void ToolComponentInit(gpointer iface, gpointer) { static_cast<AtkComponentIface*>(iface)->get_extents = ToolExtents; }

void ToolActionInit(gpointer iface, gpointer)
{
    auto* a = static_cast<AtkActionIface*>(iface);
    a->do_action = ToolDoAction;
    a->get_n_actions = ToolActionCount;
    a->get_name = ToolActionName;
}

GType ToolAccessibleType()
{
    static GType type = [] {
        GTypeInfo info{};
        info.class_size = sizeof(TToolAccessibleClass);
        info.class_init = ToolClassInit;
        info.instance_size = sizeof(TToolAccessible);
        const GType t = g_type_register_static(ATK_TYPE_OBJECT, "QuilletToolAccessible", &info, GTypeFlags(0));
        const GInterfaceInfo component{ToolComponentInit, nullptr, nullptr};
        const GInterfaceInfo action{ToolActionInit, nullptr, nullptr};
        g_type_add_interface_static(t, ATK_TYPE_COMPONENT, &component);
        g_type_add_interface_static(t, ATK_TYPE_ACTION, &action);
        return t;
    }();
    return type;
}

TBarTools* ToolsOf(AtkObject* obj)
{
    GtkWidget* widget = gtk_accessible_get_widget(GTK_ACCESSIBLE(obj));
    return widget ? static_cast<TBarTools*>(g_object_get_data(G_OBJECT(widget), kBarToolsKey)) : nullptr;
}

gint BarChildCount(AtkObject* obj)
{
    if (TBarTools* tools = ToolsOf(obj)) return static_cast<gint>(tools->children.size());
    return ATK_OBJECT_CLASS(barParentClass)->get_n_children(obj);
}

AtkObject* BarChild(AtkObject* obj, gint i)
{
    TBarTools* tools = ToolsOf(obj);
    if (!tools) return ATK_OBJECT_CLASS(barParentClass)->ref_child(obj, i);
    if (i < 0 || i >= static_cast<gint>(tools->children.size())) return nullptr;
    const TBarTools::TChild& child = tools->children[static_cast<std::size_t>(i)];
    AtkObject* o = child.tool ? child.tool : gtk_widget_get_accessible(child.control->m_widget);
    return ATK_OBJECT(g_object_ref(o));
}

void BarClassInit(gpointer klass, gpointer)
{
    barParentClass = g_type_class_peek_parent(klass);
    auto* object = ATK_OBJECT_CLASS(klass);
    object->get_n_children = BarChildCount;
    object->ref_child = BarChild;
}

// Derived from the accessible type of GTK's containers, with its sizes.
GType BarAccessibleType()
{
    static GType type = [] {
        GTypeQuery parent;
        g_type_query(GTK_TYPE_CONTAINER_ACCESSIBLE, &parent);
        GTypeInfo info{};
        info.class_size = static_cast<guint16>(parent.class_size);
        info.class_init = BarClassInit;
        info.instance_size = static_cast<guint16>(parent.instance_size);
        return g_type_register_static(GTK_TYPE_CONTAINER_ACCESSIBLE, "QuilletBarAccessible", &info, GTypeFlags(0));
    }();
    return type;
}

void ForgetBarTools(gpointer data)
{
    auto* tools = static_cast<TBarTools*>(data);
    for (TBarTools::TChild& child : tools->children) {
        if (!child.tool) continue;
        ToolOf(child.tool)->owner = nullptr;
        atk_object_notify_state_change(child.tool, ATK_STATE_DEFUNCT, TRUE);
        g_object_unref(child.tool);
    }
    delete tools;
}

} // namespace

void ExposeToolBar(wxAuiToolBar& bar, const wxString& name, std::function<void(int id)> click)
{
    GtkWidget* widget = bar.m_widget;
    if (!widget) return;
    // Every widget of this class answers through TBarAccessible from now on;
    // set before the bar's accessible is first asked for.
    gtk_widget_class_set_accessible_type(GTK_WIDGET_CLASS(G_OBJECT_GET_CLASS(widget)), BarAccessibleType());

    auto* tools = new TBarTools;
    tools->bar = &bar;
    tools->click = std::move(click);
    AtkObject* barObject = gtk_widget_get_accessible(widget);
    for (size_t i = 0; i < bar.GetToolCount(); ++i) {
        wxAuiToolBarItem* item = bar.FindToolByIndex(static_cast<int>(i));
        if (!item) continue;
        if (wxWindow* control = item->GetWindow()) {
            if (control->m_widget) tools->children.push_back({nullptr, control});
            continue;
        }
        if (item->GetKind() != wxITEM_NORMAL && item->GetKind() != wxITEM_CHECK && item->GetKind() != wxITEM_RADIO)
            continue;
        auto* tool = static_cast<TToolAccessible*>(g_object_new(ToolAccessibleType(), nullptr));
        tool->owner = tools;
        tool->id = item->GetId();
        tool->index = static_cast<int>(tools->children.size());
        AtkObject* o = ATK_OBJECT(tool);
        atk_object_set_role(o, item->GetKind() == wxITEM_CHECK ? ATK_ROLE_TOGGLE_BUTTON : ATK_ROLE_PUSH_BUTTON);
        atk_object_set_name(o, item->GetShortHelp().utf8_str());
        atk_object_set_parent(o, barObject);
        tools->children.push_back({o, nullptr});
    }
    g_object_set_data_full(G_OBJECT(widget), kBarToolsKey, tools, ForgetBarTools);
    atk_object_set_role(barObject, ATK_ROLE_TOOL_BAR);
    atk_object_set_name(barObject, name.utf8_str());
    // The tools go before the widget does: a screen reader may still hold them.
    bar.Bind(wxEVT_DESTROY, [&bar](wxWindowDestroyEvent& e) {
        if (e.GetEventObject() == &bar && bar.m_widget)
            g_object_set_data(G_OBJECT(bar.m_widget), kBarToolsKey, nullptr);
        e.Skip();
    });
}

namespace {

// A 16 x 16 picture of a small triangle through `corners` (in pixels),
// filled with `colour`, on a transparent ground.
wxBitmap Triangle(const wxPoint2DDouble (&corners)[3], const wxColour& colour)
{
    wxImage picture(16, 16);
    picture.SetAlpha();
    std::fill_n(picture.GetAlpha(), 16 * 16, 0);
    {
        std::unique_ptr<wxGraphicsContext> gc(wxGraphicsRenderer::GetDefaultRenderer()->CreateContextFromImage(picture));
        wxGraphicsPath path = gc->CreatePath();
        path.MoveToPoint(corners[0]);
        path.AddLineToPoint(corners[1]);
        path.AddLineToPoint(corners[2]);
        path.CloseSubpath();
        gc->SetBrush(wxBrush(colour));
        gc->FillPath(path);
    }
    return wxBitmap(picture);
}

} // namespace

void UseOwnTreeButtons(wxTreeCtrl& tree)
{
    // A shade lighter than the text, as the theme draws its expanders.
    const wxColour text = tree.GetForegroundColour();
    const wxColour colour(text.Red(), text.Green(), text.Blue(), 200);
    const wxPoint2DDouble closed[3] = {{6, 4}, {11, 8}, {6, 12}};
    const wxPoint2DDouble open[3] = {{4, 6}, {12, 6}, {8, 11}};
    // In the order of wxTreeItemIcon: closed, closed selected, open, open selected.
    auto* buttons = new wxImageList(16, 16, true);
    for (const auto* corners : {&closed, &closed, &open, &open}) buttons->Add(Triangle(*corners, colour));
    tree.AssignButtonsImageList(buttons);
}

int CaretBlinkPeriodMs()
{
    gboolean blinks = TRUE;
    gint cycle = 1200;
    if (GtkSettings* settings = gtk_settings_get_default())
        g_object_get(settings, "gtk-cursor-blink", &blinks, "gtk-cursor-blink-time", &cycle, nullptr);
    // GTK's caret is lit for two thirds of the cycle and dark for one; the
    // editor's phases are equal, half the cycle each: as many redraws.
    return blinks && cycle > 0 ? std::max(100, cycle / 2) : 0;
}

wxLayoutDirection DesktopLayoutDirection()
{
    return gtk_widget_get_default_direction() == GTK_TEXT_DIR_RTL ? wxLayout_RightToLeft : wxLayout_LeftToRight;
}

void LeaveBackgroundToTheme(wxWindow& window) { window.SetBackgroundStyle(wxBG_STYLE_PAINT); }

// ---------------------------------------------------------------------------
// First show

// Under a window manager that tells frame sizes, the window library holds a
// new window's first show back until it knows them, and realizes the window
// first with a placeholder allocation of 2x1 pixels: GTK then creates the X
// window that size and, at the show, lays out everything in it at 2x1 before
// the real size arrives (the menu bar asserts; the status bar's fields get
// negative heights, which the drawing library reports). An allocation of the
// window's own size stands in for the placeholder, and the X window is made
// that size.
void SizeBeforeFirstShow(wxTopLevelWindow& window)
{
    GtkWidget* widget = window.m_widget;
    if (!widget || gtk_widget_get_realized(widget)) return;
    const wxSize size = window.GetSize();
    if (size.x < 1 || size.y < 1) return;
    GtkAllocation allocation{0, 0, size.x, size.y};
    gtk_widget_set_allocation(widget, &allocation);
}
