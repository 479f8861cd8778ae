/*
 * Fills one shared dialog with a question and runs the action stored for the button pressed. Show
 * puts back both buttons and their default captions, so the adjusters have to be called after it,
 * on the pointer it returns. Both answers end in Hide, which forgets the actions and closes
 * without a tween.
 */
#include "game/ui/PopupConfirm.h"

namespace {
void SetText(const engine::Ref<engine::Text>& label, const std::string& text) {
    if (label)
        label->SetText(text);
}
void SetObjectActive(const engine::Ref<engine::GameObject>& object, bool active) {
    if (object)
        object->SetActive(active);
}
}  // namespace

PopupConfirm* PopupConfirm::Show(const std::string& title, const std::string& text, std::function<void()> yes,
                                 std::function<void()> no) {
    if (PopupBase)
        PopupBase->Show();
    SetText(TxtMessage, text);
    SetText(TxtTitle, title);
    // An earlier question may have hidden a button or changed a caption; these four lines undo
    // that.
    SetObjectActive(ButtonYes, true);
    SetObjectActive(ButtonNo, true);
    SetText(TxtNo, "No");
    SetText(TxtYes, "Yes");
    if (yes)
        YesCallback = std::move(yes);
    if (no)
        NoCallback = std::move(no);
    return this;
}

PopupConfirm* PopupConfirm::HideYes() {
    SetObjectActive(ButtonYes, false);
    return this;
}

PopupConfirm* PopupConfirm::HideNo() {
    SetObjectActive(ButtonNo, false);
    return this;
}

PopupConfirm* PopupConfirm::EditTextYes(const std::string& text) {
    SetText(TxtYes, text);
    return this;
}

PopupConfirm* PopupConfirm::EditTextNo(const std::string& text) {
    SetText(TxtNo, text);
    return this;
}

void PopupConfirm::OnClickYes() {
    // Hide empties the actions, and the action may open the dialog again: call a copy.
    if (auto action = YesCallback)
        action();
    Hide();
}

// The copy also keeps the function alive if the action itself calls Hide, which clears the stored
// one.
void PopupConfirm::OnClickNo() {
    if (auto action = NoCallback)
        action();
    Hide();
}

// Closing without an answer runs neither action.
void PopupConfirm::OnClickExit() {
    Hide();
}

void PopupConfirm::Hide() {
    YesCallback = nullptr;
    NoCallback = nullptr;
    if (PopupBase)
        PopupBase->Exit();
}
