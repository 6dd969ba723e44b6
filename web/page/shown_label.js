// A closed list shows its chosen row's label (the row's text and the core's mark after it) on one
// line, which a <select> cannot wrap; the longest labels are wider than a phone gives a list. Where
// the chosen label is wider than its room, the list's type is made just small enough for it whole;
// every other row keeps the style sheet's size.

// The room the list's arrow takes, beside its padding.
const kArrowRoom = 24;

let context = null;

// Sizes the list's type to its chosen row's label.
export function fitShownLabel(list) {
  list.style.fontSize = "";
  const option = list.selectedOptions[0];
  if (!option) return;
  const style = getComputedStyle(list);
  context ??= document.createElement("canvas").getContext("2d");
  context.font = `${style.fontSize} ${style.fontFamily}`;
  const room = list.clientWidth - parseFloat(style.paddingLeft) - parseFloat(style.paddingRight) - kArrowRoom;
  const width = context.measureText(option.label).width;
  if (room > 0 && width > room) list.style.fontSize = `${Math.floor((parseFloat(style.fontSize) * room / width) * 10) / 10}px`;
}

// Keeps each list's chosen label whole as the row chosen and the list's width change.
export function keepShownLabelsWhole(lists) {
  const widths = new Map();
  const observer = new ResizeObserver((entries) => {
    for (const { target, contentRect } of entries) {
      if (widths.get(target) === contentRect.width) continue;
      widths.set(target, contentRect.width);
      fitShownLabel(target);
    }
  });
  for (const list of lists) {
    list.addEventListener("change", () => fitShownLabel(list));
    observer.observe(list);
  }
}
