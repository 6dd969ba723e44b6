// A search field for each list: it finds rows as the player types and, on Enter or a tap on a match,
// selects that row in the list. The list stays the page's <select>, with its ids, values and order;
// the field beside it is a WAI-ARIA combobox with a listbox of matches (arrow keys move through them,
// Enter takes one, Escape closes them, then clears the field).
//
// What matches a typed query is list_match.js's: a deferred piece of the page (../deferred.js),
// run when a search field is first focused.
import { deferred } from "../deferred.js";

// Enough matches to choose from on a phone's screen; typing more narrows them.
const kShownMatches = 30;
const kNoMatch = "見つかりません";

// Adds the search field to a list's field. list: { control (the <select>), wrapper, label, rows,
// notes (Map of a row's note), fill() (gives the <select> its rows) }. Choosing a row selects it
// and raises the list's change event, as the player's own choice in the list does.
export function addListSearch(list) {
  const select = list.control;
  const id = `${select.id}-search`;
  const box = document.createElement("div");
  box.className = "list-search";
  const input = document.createElement("input");
  input.type = "text";
  input.id = id;
  input.spellcheck = false;
  input.autocomplete = "off";
  input.setAttribute("autocapitalize", "off");
  input.placeholder = "検索";
  input.setAttribute("role", "combobox");
  input.setAttribute("aria-label", `${list.label}を検索`);
  input.setAttribute("aria-autocomplete", "list");
  input.setAttribute("aria-expanded", "false");
  const popup = document.createElement("ul");
  popup.id = `${id}-matches`;
  popup.className = "list-search-matches";
  popup.setAttribute("role", "listbox");
  popup.setAttribute("aria-label", `${list.label}の候補`);
  popup.hidden = true;
  input.setAttribute("aria-controls", popup.id);
  box.append(input, popup);
  list.wrapper.classList.add("list-field");
  list.wrapper.append(box);

  let index = null;
  let matches = [];
  let active = -1;

  const optionId = (row) => `${id}-row-${row}`;
  const setActive = (at) => {
    const options = popup.children;
    if (active >= 0 && options[active]) options[active].setAttribute("aria-selected", "false");
    active = at;
    if (active >= 0 && matches.length > 0) {
      options[active].setAttribute("aria-selected", "true");
      input.setAttribute("aria-activedescendant", options[active].id);
      options[active].scrollIntoView({ block: "nearest" });
    } else {
      input.removeAttribute("aria-activedescendant");
    }
  };
  const close = () => {
    popup.hidden = true;
    input.setAttribute("aria-expanded", "false");
    setActive(-1);
  };
  const open = () => {
    popup.hidden = false;
    input.setAttribute("aria-expanded", "true");
  };
  const choose = (row) => {
    list.fill();
    select.selectedIndex = row;
    select.dispatchEvent(new Event("change", { bubbles: true }));
    input.value = "";
    matches = [];
    close();
  };
  const find = () => {
    list.fill();
    const { searchIndex, searchRows } = deferred("match");
    index ??= searchIndex(list.rows);
    matches = input.value.trim() === "" ? [] : searchRows(index, input.value, kShownMatches);
    active = -1;
    input.removeAttribute("aria-activedescendant");
    if (input.value.trim() === "") {
      popup.replaceChildren();
      close();
      return;
    }
    const options = matches.map((row) => {
      const option = document.createElement("li");
      option.id = optionId(row);
      option.setAttribute("role", "option");
      option.setAttribute("aria-selected", "false");
      option.dataset.row = String(row);
      const number = document.createElement("span");
      number.className = "list-search-row";
      number.textContent = String(row);
      option.append(number, ` ${list.rows[row]}${list.notes.get(row) ?? ""}`);
      return option;
    });
    if (options.length === 0) {
      const none = document.createElement("li");
      none.setAttribute("role", "option");
      none.setAttribute("aria-disabled", "true");
      none.setAttribute("aria-selected", "false");
      none.className = "list-search-none";
      none.textContent = kNoMatch;
      options.push(none);
    }
    popup.replaceChildren(...options);
    open();
  };

  input.addEventListener("focus", () => {
    list.fill();
    deferred("match");  // before the first keystroke, which then answers as fast as the others
  });
  input.addEventListener("input", find);
  input.addEventListener("keydown", (event) => {
    switch (event.key) {
      case "ArrowDown":
      case "ArrowUp":
        event.preventDefault();
        if (popup.hidden && input.value.trim() !== "") find();
        if (matches.length === 0) return;
        if (event.key === "ArrowDown") setActive(active + 1 >= matches.length ? 0 : active + 1);
        else setActive(active <= 0 ? matches.length - 1 : active - 1);
        break;
      case "Enter":
        // Never the form's submit: Enter in a search takes a match.
        event.preventDefault();
        if (matches.length > 0) choose(matches[active >= 0 ? active : 0]);
        break;
      case "Escape":
        if (!popup.hidden) {
          event.preventDefault();
          close();
        } else if (input.value !== "") {
          event.preventDefault();
          input.value = "";
        }
        break;
      default:
        break;
    }
  });
  input.addEventListener("blur", close);
  // A tap on a match: the field keeps the focus until the row is taken.
  popup.addEventListener("pointerdown", (event) => event.preventDefault());
  popup.addEventListener("click", (event) => {
    const option = event.target.closest("[data-row]");
    if (option) choose(Number(option.dataset.row));
  });
  // The search is usable when its list is.
  const follow = () => {
    input.disabled = select.disabled;
    if (input.disabled) close();
  };
  new MutationObserver(follow).observe(select, { attributes: true, attributeFilter: ["disabled"] });
  follow();
  return input;
}
