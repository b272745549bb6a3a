// Key filters of the edit boxes and lists.
#pragma once

class QComboBox;
class QLineEdit;

namespace piramide {

// Numeric boxes: only the digits 0-9 get in, by typing or by pasting; backspace, Delete, the
// arrows and the other editing keys keep working.
void EditKeyPress(QLineEdit* campo);

// Lists: every typed character is dropped, backspace included, also in the open popup, so the
// text changes only by choosing an item. Navigation keys keep working.
void ComboKeyPress(QComboBox* lista);

}  // namespace piramide
