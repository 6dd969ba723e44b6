// A phone's first screen holds the form's top alone, and the password box is far below it: a switch
// at the top of the page gives each job its one tap. 「作成」 makes the password of the form as it
// stands (the form's own submit) and 「解析」 brings the password box into sight with the focus in it.
// Where the two panels stand side by side, the switch is not shown (style.css). Nothing stays on
// screen over the page: a button that did would cover the labels and controls scrolled under it.

// Makes the switch at the top of `main`. elements: { form (the mission form), analysisPanel, analyseInput }.
export function startFirstScreen(main, elements) {
  const nav = document.createElement("nav");
  nav.className = "jobs";
  nav.setAttribute("aria-label", "作成と解析");
  const create = document.createElement("button");
  create.type = "submit";
  create.id = "jump-create";
  create.setAttribute("form", elements.form.id);
  create.textContent = "作成";
  const analyse = document.createElement("button");
  analyse.type = "button";
  analyse.id = "jump-analyse";
  analyse.textContent = "解析";
  analyse.addEventListener("click", () => {
    elements.analysisPanel.scrollIntoView({ block: "start" });
    elements.analyseInput.focus({ preventScroll: true });
  });
  nav.append(create, analyse);
  main.prepend(nav);
}

// Scrolls as little as needed so that everything from `first` to `last` is on screen (when it fits).
export function bringIntoView(first, last) {
  last.scrollIntoView({ block: "nearest" });
  first.scrollIntoView({ block: "nearest" });
}
