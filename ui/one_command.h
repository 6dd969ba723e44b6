// One command of the main window at a time.
//
// A command's boxes are modal, which keeps the user's own clicks out, but another program can still
// post or send commands to the main window while a box is open; the box's modal loop would run
// them inside the command that opened it (a second analysis on top of the first report, boxes
// piling up). A command therefore holds a COneCommand while it runs, and a command that arrives
// meanwhile finds it taken and is ignored.
#pragma once

class COneCommand {
 public:
  explicit COneCommand(bool& running) : m_running(running), m_bEntered(!running) { m_running = true; }
  COneCommand(const COneCommand&) = delete;
  COneCommand& operator=(const COneCommand&) = delete;
  ~COneCommand() {
    if (m_bEntered) m_running = false;
  }

  // False when another command was running: this one must do nothing.
  bool Entered() const { return m_bEntered; }

 private:
  bool& m_running;
  bool m_bEntered;
};
