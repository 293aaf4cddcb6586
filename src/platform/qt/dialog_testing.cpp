// Implements dialog_testing.h, and the script queue and template lookup DialogBox uses.
#include "platform/dialog_testing.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QCoreApplication>
#include <QKeyEvent>
#include <QLineEdit>
#include <deque>
#include <strings.h>
#include <utility>

#include "platform/dialog_template.h"
#include "platform/qt/ansi_text.h"
#include "platform/qt/dialog_controls.h"
#include "platform/qt/dialog_records.h"
#include "platform/qt/dialog_widget.h"
#include "platform/qt/platform_window.h"

namespace {

// Queue of scripts in arrival order: ScriptNextDialog appends, TakeDialogScript takes from the
// front and ResetDialogsForTest empties it.
std::deque<DialogScript>& Scripts() {
    static std::deque<DialogScript> scripts;
    return scripts;
}

// Only pointers are kept, so each added template must outlive its entry here, until
// ResetDialogsForTest.
std::vector<const DialogTemplate*>& TestTemplates() {
    static std::vector<const DialogTemplate*> templates;
    return templates;
}

// The widget of control id when it is of kind Widget and enabled; null otherwise.
template <class Widget> Widget* UsableItem(HWND dialog, int id) {
    const DialogItem* item = FindDialogItem(dialog, id);
    // A missing or disabled control gives null, so the scripted actions below return false for it.
    if (item == nullptr || !item->Widget->isEnabled()) {
        return nullptr;
    }
    // qobject_cast gives null when the control's widget is not of kind Widget.
    return qobject_cast<Widget*>(item->Widget);
}

// The keys a script can press; Enter maps to Return, which DialogWidget treats the same as Enter.
constexpr struct {
    DialogKey Key;
    Qt::Key QtKey;
} kKeys[] = {{DialogKey::Escape, Qt::Key_Escape},
             {DialogKey::Enter, Qt::Key_Return},
             {DialogKey::Tab, Qt::Key_Tab}};

Qt::Key QtKeyOf(DialogKey key) {
    for (const auto& entry : kKeys) {
        if (entry.Key == key) {
            return entry.QtKey;
        }
    }
    // A key not in the table becomes Key_unknown, and the event is still sent.
    return Qt::Key_unknown;
}

} // namespace

DialogScript TakeDialogScript() {
    auto& scripts = Scripts();
    if (scripts.empty()) {
        return {};
    }
    // Moved out before pop_front, which destroys the front element.
    DialogScript script = std::move(scripts.front());
    scripts.pop_front();
    return script;
}

void ScriptNextDialog(DialogScript script) {
    Scripts().push_back(std::move(script));
}

const DialogTemplate* TemplateForDialog(const char* name) {
    for (const DialogTemplate* dialogTemplate : TestTemplates()) {
        // Test templates are tried first, in the order added, ignoring case; a null name skips
        // them.
        if (name != nullptr && strcasecmp(dialogTemplate->Name, name) == 0) {
            return dialogTemplate;
        }
    }
    return FindDialogTemplate(name);
}

void AddTestDialogTemplate(const DialogTemplate& dialogTemplate) {
    TestTemplates().push_back(&dialogTemplate);
}

void ResetDialogsForTest() {
    Scripts().clear();
    TestTemplates().clear();
}

bool DialogShown(HWND dialog) {
    const OpenDialog* open = FindOpenDialog(dialog);
    // Ended is checked as well, so a dialog that EndDialog has ended counts as not shown while its
    // record is still registered.
    return open != nullptr && !open->Ended && open->Widget->isVisible();
}

bool TypeIntoDialogItem(HWND dialog, int id, const std::string& utf8Text) {
    auto* edit = UsableItem<QLineEdit>(dialog, id);
    if (edit == nullptr) {
        return false;
    }
    // Selecting everything first makes the insert replace the whole text instead of adding to it.
    edit->selectAll();
    edit->insert(QString::fromUtf8(utf8Text));
    return true;
}

std::string ReadDialogItemText(HWND dialog, int id) {
    const DialogItem* item = FindDialogItem(dialog, id);
    // A missing control reads as an empty string, the same as an empty one.
    return item != nullptr ? UnicodeToAnsi(ControlText(*item->Widget)) : std::string();
}

std::vector<std::string> ReadDialogListEntries(HWND dialog, int id) {
    std::vector<std::string> entries;
    const DialogItem* item = FindDialogItem(dialog, id);
    // A missing control, or one that is not a combo box, gives no entries.
    if (const auto* list = item != nullptr ? qobject_cast<QComboBox*>(item->Widget) : nullptr) {
        for (int index = 0; index < list->count(); ++index) {
            entries.push_back(UnicodeToAnsi(list->itemText(index)));
        }
    }
    return entries;
}

bool ChooseDialogListEntry(HWND dialog, int id, int index) {
    auto* list = UsableItem<QComboBox>(dialog, id);
    if (list == nullptr || index < 0 || index >= list->count()) {
        return false;
    }
    list->setCurrentIndex(index);
    // setCurrentIndex does not emit activated, which Qt keeps for user choices, so it is emitted
    // here for code that listens for one.
    emit list->activated(index);
    return true;
}

bool ClickDialogItem(HWND dialog, int id) {
    auto* button = UsableItem<QAbstractButton>(dialog, id);
    if (button == nullptr) {
        return false;
    }
    button->click();
    return true;
}

void PressDialogKey(HWND dialog, DialogKey key) {
    const OpenDialog* open = FindOpenDialog(dialog);
    if (open == nullptr) {
        return;
    }
    // The key goes to the focused widget, else to the dialog itself; a key the focused control
    // ignores travels up to DialogWidget::keyPressEvent.
    QWidget* target = open->Widget->focusWidget();
    QKeyEvent press(QEvent::KeyPress, QtKeyOf(key), Qt::NoModifier);
    QCoreApplication::sendEvent(target != nullptr ? target : open->Widget.get(), &press);
}

int FocusedDialogItem(HWND dialog) {
    OpenDialog* open = FindOpenDialog(dialog);
    if (open == nullptr) {
        return 0;
    }
    const DialogItem* item = FindItemOfWidget(*open, open->Widget->focusWidget());
    // 0 when nothing has the focus or the focus lies outside every control.
    return item != nullptr ? ItemId(*item) : 0;
}

void CloseDialogFromDesktop(HWND dialog) {
    if (const OpenDialog* open = FindOpenDialog(dialog)) {
        // close() reaches DialogWidget::closeEvent, which ignores it and sends IDCANCEL to the
        // procedure.
        open->Widget->close();
    }
}

DialogPlace ReadDialogPlace(HWND dialog) {
    const OpenDialog* open = FindOpenDialog(dialog);
    if (open == nullptr) {
        return {};
    }
    // The pixel geometries come with the base units, so a test can relate them to the template's
    // dialog units.
    DialogPlace place{ToWindowsRect(open->Widget->geometry()), open->Units.X, open->Units.Y, {}};
    for (const auto& item : open->Items) {
        const QWidget& widget = *item->Widget;
        place.Items.push_back({ItemId(*item), UnicodeToAnsi(ControlText(widget)),
                               IsFrameWidget(widget), ToWindowsRect(widget.geometry()),
                               CaptionWidth(widget), CaptionRoom(widget)});
    }
    return place;
}

int DroppedListRows(HWND dialog, int id) {
    const DialogItem* item = FindDialogItem(dialog, id);
    const auto* list = item != nullptr ? qobject_cast<QComboBox*>(item->Widget) : nullptr;
    // maxVisibleItems is the row count of the dropped-down list; 0 when the control is not a list.
    return list != nullptr ? list->maxVisibleItems() : 0;
}

bool SaveDialogPicture(HWND dialog, const std::string& pngPath) {
    const OpenDialog* open = FindOpenDialog(dialog);
    // False when the handle is not an open dialog or the PNG cannot be written.
    return open != nullptr && open->Widget->grab().save(QString::fromStdString(pngPath), "PNG");
}
