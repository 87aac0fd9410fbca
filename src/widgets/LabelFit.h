#pragma once

class QLabel;

// The windows' label sizes were laid out for the old desktop's narrower fonts:
// a label of a fixed caption grows, right and down from where it stands, to
// show its whole text, and never shrinks below its design size.
void widenToText(QLabel& label);
