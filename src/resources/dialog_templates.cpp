// The program's dialog templates, found by resource name.
#include "platform/dialog_template.h"

#include <strings.h>

#include "resources/about_box_template.h"
#include "resources/clock_template.h"
#include "resources/notifications_template.h"
#include "resources/sun_moon_template.h"

namespace {

// The order of this array is the search order, so if two templates shared a name, the earlier
// entry would be returned.
constexpr const DialogTemplate* ProgramDialogs[] = {&AboutBoxTemplate, &ClockTemplate,
                                                    &SunMoonTemplate, &NotificationsTemplate};

} // namespace

const DialogTemplate* FindDialogTemplate(const char* name) {
    if (name == nullptr) {
        return nullptr;
    }
    for (const DialogTemplate* dialog : ProgramDialogs) {
        // strcasecmp ignores case, so "notify" or "Notify" finds the NOTIFY template.
        if (strcasecmp(dialog->Name, name) == 0) {
            return dialog;
        }
    }
    // An unknown name gives nullptr, just as a null one does.
    return nullptr;
}
