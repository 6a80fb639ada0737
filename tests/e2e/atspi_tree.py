# SPDX-License-Identifier: GPL-3.0-or-later
"""The program as a screen reader sees it: finding controls in the
accessibility tree by role and spoken words, reading them, and printing the
whole tree when something is not as expected."""

import time

import pyatspi


class Failure(Exception):
    """What the test expected and what it saw instead."""


def wait_for(what, probe, timeout):
    """Polls `probe` until it returns something true; fails naming `what`."""
    deadline = time.monotonic() + timeout
    last_error = None
    while time.monotonic() < deadline:
        try:
            found = probe()
            if found:
                return found
        except Exception as error:  # the tree changes while it is read
            last_error = error
        time.sleep(0.1)
    detail = f" (last error: {last_error})" if last_error else ""
    raise Failure(f"timed out after {timeout} s waiting for {what}{detail}")


def find_application(name):
    desktop = pyatspi.Registry.getDesktop(0)
    for index in range(desktop.childCount):
        app = desktop.getChildAtIndex(index)
        if app is not None and app.name == name:
            app.clearCache()  # names and states are read afresh each time
            return app
    return None


def descendants(node):
    for index in range(node.childCount):
        child = node.getChildAtIndex(index)
        if child is None:
            continue
        yield child
        yield from descendants(child)


def find(scope, role, name=None, description=None):
    """The first control below `scope` with this role and, where given, this
    name and description; None when there is none."""
    for node in descendants(scope):
        if node.getRole() == role and (name is None or node.name == name) and (
                description is None or node.description == description):
            return node
    return None


def windows(app):
    """The application's top-level windows."""
    return [app.getChildAtIndex(index) for index in range(app.childCount)]


def text_of(node):
    if node.getRole() == pyatspi.ROLE_LABEL:
        return node.name  # a label is read by what it shows
    return node.queryText().getText(0, -1)


def result_of(scope, caption):
    """What a result labelled `caption` says: its caption label and its
    value label both carry the caption as their name, the caption first,
    and the value label tells its value as its description. None when the
    pair is not there."""
    pair = [node for node in descendants(scope)
            if node.getRole() == pyatspi.ROLE_LABEL and node.name == caption]
    if len(pair) != 2 or pair[0].description:
        return None
    return pair[1].description


def table_of(node):
    """A table as a screen reader walks it: the column headers' names and
    the rows of cell names, through the Table interface."""
    table = node.queryTable()
    headers = []
    for column in range(table.nColumns):
        header = table.getColumnHeader(column)
        headers.append(header.name if header is not None else None)
    rows = []
    for row in range(table.nRows):
        cells = [table.getAccessibleAt(row, column) for column in range(table.nColumns)]
        rows.append([cell.name if cell is not None and cell.getRole() == pyatspi.ROLE_TABLE_CELL
                     else None for cell in cells])
    return headers, rows


def has_state(node, state):
    return node.getState().contains(state)


def press(node):
    """The button's Press action, as a screen reader's user presses it."""
    action = node.queryAction()
    names = [action.getName(index) for index in range(action.nActions)]
    if "Press" not in names:
        raise Failure(f"{describe(node)} offers no Press action, only {names}")
    action.doAction(names.index("Press"))


def centre_on_screen(node):
    extents = node.queryComponent().getExtents(pyatspi.DESKTOP_COORDS)
    return extents.x + extents.width // 2, extents.y + extents.height // 2


def describe(node):
    words = f"{node.getRoleName()} {node.name!r}"
    if node.description:
        words += f" ({node.description!r})"
    return words


def dump(node, depth=0, lines=None):
    """Every control below `node`: role, name, description, text, states."""
    lines = [] if lines is None else lines
    try:
        extra = ""
        if node.getRole() != pyatspi.ROLE_LABEL:
            try:
                extra = f" text={node.queryText().getText(0, -1)!r}"
            except NotImplementedError:
                pass
        states = [pyatspi.stateToString(state) for state in node.getState().getStates()
                  if state in (pyatspi.STATE_FOCUSED, pyatspi.STATE_SHOWING)]
        lines.append("  " * depth + describe(node) + extra + (f" {states}" if states else ""))
        for index in range(node.childCount):
            child = node.getChildAtIndex(index)
            if child is not None:
                dump(child, depth + 1, lines)
    except Exception as error:
        lines.append("  " * depth + f"<unreadable: {error}>")
    return lines
