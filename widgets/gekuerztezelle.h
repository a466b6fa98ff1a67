#pragma once

class QAbstractItemView;

// A cell whose text the view cuts short shows the whole text as its tool tip, wrapped so that it stays on
// the screen: a long compound in a column of fixed width can be read to its last letter. A cell that shows
// all its text, or has a tip of its own, keeps what it had.
void GekuerzteZellenZeigen(QAbstractItemView* sicht);
