#pragma once

#include <QByteArray>
#include <QList>
#include <functional>

// What the server sends in the pane workloads, as lines without their line ends.

// Room chat as people write it: colours, styles, smileys and links.
QList<QByteArray> chatLines(int count, int first = 0);
// A names reply of count members cut into 353 lines of at most 510 bytes, then 366.
QList<QByteArray> namesReply(int count);
// Members joining, changing nick, parting and quitting, in turn.
QList<QByteArray> memberLines(int count);
// A room message of text.
QByteArray privmsg(const QByteArray& text);
// Text of about bytes bytes, each piece made by piece(k), until it is long enough.
QByteArray longText(int bytes, const std::function<QByteArray(int)>& piece);
// The kth piece of long text: words; words with colour and style codes; words
// and smileys; all three.
QByteArray words(int k);
QByteArray codedWords(int k);
QByteArray smileyWords(int k);
QByteArray mixedWords(int k);
// Lines of every length up to 400 bytes, each with its own number.
QList<QByteArray> floodLines(int count, int first);
