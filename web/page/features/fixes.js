// 受け付けられるようにするには: under a form whose mission the game refuses, the core's nearest missions
// it takes (web/binding/web_fixes.h), a button each saying its change; a press makes the change on
// the form's own controls, as the player would, so that the form takes it the one way it takes any.
import { showChoices } from "../views.js";

const kHeading = "受け付けられるようにするには：";

// controlOf(index): the form's control of the field table's entry `index`.
export function showFixes(element, fixes, controlOf) {
  showChoices(element, kHeading, fixes, (button, fix) => { button.textContent = fix.words; }, (fix) => applyFix(fix, controlOf));
}

function applyFix(fix, controlOf) {
  for (const { field, to } of fix.changes) {
    const control = controlOf(field);
    if (control instanceof HTMLSelectElement) {
      control.dispatchEvent(new Event("focus"));  // a list gets its rows when it is first focused
      control.selectedIndex = to;
      control.dispatchEvent(new Event("change", { bubbles: true }));
    } else {
      control.value = String(to);
      control.dispatchEvent(new Event("input", { bubbles: true }));
    }
  }
}
