// The report page's style sheet and its one script (table sorting), inline.
#pragma once

namespace examreport {

// The selectors rely on the classes and ids that the table builders write, such as "flagged",
// "cancelled" and "right"; rename them in both places. The arrows follow aria-sort, which
// pageScript sets. In print the arrows are hidden, the table head repeats on each page and rows
// are not split.
inline constexpr const char* pageStyle = R"(
body { font-family: "DejaVu Sans", sans-serif; font-size: 14px; margin: 1.5em; color: #111; }
h1 { font-size: 1.5em; margin: 0 0 .3em; }
h2 { font-size: 1.2em; margin: 1.2em 0 .4em; border-bottom: 1px solid #999; }
table { border-collapse: collapse; margin: .4em 0; }
th, td { border: 1px solid #bbb; padding: 2px 5px; vertical-align: top; }
th { background: #eee; font-weight: bold; text-align: left; }
th button { font: inherit; border: 0; background: none; padding: 0; cursor: pointer; }
th[aria-sort=ascending] button::after { content: " ▲"; }
th[aria-sort=descending] button::after { content: " ▼"; }
td.num { text-align: right; white-space: nowrap; }
td small, .na small { display: block; font-size: .75em; color: #555; }
td.right { background: #d8f0d8; font-weight: bold; }
.na { color: #666; }
tr.flagged td.flags { background: #fff3cd; }
tr.cancelled td { color: #777; background: #f2f2f2; }
td.flags ul { margin: 0; padding-left: 1.1em; }
td.flags { min-width: 16em; font-size: .9em; }
table.figures th { font-weight: normal; background: #f6f6f6; }
.note { font-size: .9em; color: #333; max-width: 60em; }
#histogram { width: 100%; max-width: 760px; height: auto; }
#histogram .bar { fill: #4a78c2; }
#histogram .axis { stroke: #333; }
#histogram .threshold { stroke: #d01c1c; stroke-width: 1.5; stroke-dasharray: 4 3; }
#histogram .grade { fill: #d01c1c; font-size: 12px; }
#histogram .tick { fill: #333; font-size: 11px; }
@page { size: A4; margin: 12mm 10mm; }
@media print {
  body { margin: 0; font-size: 9pt; }
  thead { display: table-header-group; }
  tr { break-inside: avoid; }
  h2 { break-after: avoid; }
  th button::after { content: none !important; }
  #questions td.flags { min-width: 0; }
}
)";

// Runs at once, so it must stand after the tables in the page, and each heading of a sortable
// table must hold a button. `up` is read before aria-sort is cleared, so a second click on a
// column reverses it. Cells compare by data-v: as numbers when both are numeric (9 before 10),
// otherwise as text. Empty values return before the direction is applied and so stay last both
// ways. appendChild moves the existing rows, it does not copy them.
inline constexpr const char* pageScript = R"(
document.querySelectorAll("table.sortable").forEach(function (table) {
  var headers = table.tHead.rows[0].cells;
  Array.prototype.forEach.call(headers, function (th, column) {
    th.querySelector("button").addEventListener("click", function () {
      var up = th.getAttribute("aria-sort") !== "ascending";
      Array.prototype.forEach.call(headers, function (h) { h.removeAttribute("aria-sort"); });
      th.setAttribute("aria-sort", up ? "ascending" : "descending");
      var body = table.tBodies[0];
      var rows = Array.prototype.slice.call(body.rows);
      rows.sort(function (a, b) {
        var x = a.cells[column].getAttribute("data-v") || "";
        var y = b.cells[column].getAttribute("data-v") || "";
        if (x === "" || y === "") return (x === "") - (y === "");
        var d = isNaN(x) || isNaN(y) ? x.localeCompare(y) : x - y;
        return up ? d : -d;
      });
      rows.forEach(function (r) { body.appendChild(r); });
    });
  });
});
)";

}  // namespace examreport
