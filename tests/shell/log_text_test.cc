#include "shell/log_text.h"

#include <gtest/gtest.h>

#include <cstring>
#include <string>
#include <vector>

namespace ordwell {
namespace {

// A pane buffer of the real capacity, filled with a known pattern so that
// trimming can be checked by position.
struct Pane {
  std::vector<char> buffer = std::vector<char>(kLogCapacity, '\0');
  std::size_t length = 0;

  void fill(std::size_t bytes) {
    for (std::size_t i = 0; i < bytes; ++i) buffer[i] = static_cast<char>('a' + i % 26);
    buffer[bytes] = '\0';
    length = bytes;
  }
  void append(const char* text) { length = append_to_log_text(buffer.data(), length, text); }
  std::string text() const { return std::string(buffer.data()); }
};

TEST(LogText, AppendsToEmptyPane) {
  Pane pane;
  pane.append("\r\nOrdwell\r\n");
  pane.append("more");
  EXPECT_EQ(pane.text(), "\r\nOrdwell\r\nmore");
  EXPECT_EQ(pane.length, 15u);
}

TEST(LogText, MessageCutToFirst1024Bytes) {
  Pane pane;
  std::string message(1100, 'x');
  message[1023] = 'L';
  message[1024] = 'F';
  pane.append(message.c_str());
  ASSERT_EQ(pane.length, 1024u);
  EXPECT_EQ(pane.text().back(), 'L');
  EXPECT_EQ(pane.text().find('F'), std::string::npos);
}

TEST(LogText, PaneOf31743BytesIsNotTrimmed) {
  Pane pane;
  pane.fill(31743);
  std::string message(1024, 'z');
  pane.append(message.c_str());
  EXPECT_EQ(pane.length, 32767u);
  EXPECT_EQ(pane.buffer[0], 'a');
  EXPECT_EQ(pane.buffer[31742], static_cast<char>('a' + 31742 % 26));
  EXPECT_EQ(pane.buffer[31743], 'z');
  EXPECT_EQ(pane.buffer[32767], '\0');
}

// Lines of 50 bytes ("line 00001 ......\r\n"), cut to bytes.
std::string numbered_lines(std::size_t bytes) {
  std::string text;
  for (int line = 1; text.size() < bytes; ++line) {
    std::string number = std::to_string(line);
    text += "line " + std::string(5 - number.size(), '0') + number + " " + std::string(37, '.') + "\r\n";
  }
  text.resize(bytes);
  return text;
}

TEST(LogText, TrimDropsWholeLines) {
  Pane pane;
  const std::string old = numbered_lines(31744);
  std::memcpy(pane.buffer.data(), old.data(), old.size());
  pane.length = old.size();
  pane.append("new\r\n");
  // Lines start at multiples of 50: 1050 is the first start after byte 1024.
  EXPECT_EQ(pane.text(), old.substr(1050) + "new\r\n");
}

TEST(LogText, TrimKeepsALineThatStartsRightAtTheCut) {
  Pane pane;
  // A line end as byte 1023: the line from byte 1024 on stays whole.
  std::string old = std::string(1022, 'a') + "\r\n";
  old += numbered_lines(31744 - old.size());
  std::memcpy(pane.buffer.data(), old.data(), old.size());
  pane.length = old.size();
  pane.append("x");
  EXPECT_EQ(pane.text(), old.substr(1024) + "x");
}

TEST(LogText, TrimOfALongLineTakesItWhole) {
  Pane pane;
  // The first line runs over 5,000 bytes: all of it goes.
  std::string old = std::string(4998, 'w') + "\r\n";
  old += numbered_lines(31744 - old.size());
  std::memcpy(pane.buffer.data(), old.data(), old.size());
  pane.length = old.size();
  pane.append("x");
  EXPECT_EQ(pane.text(), old.substr(5000) + "x");
}

// Without any line end, the pane is cut at a character boundary.
TEST(LogText, PaneOf31744BytesLosesItsFirst1024) {
  Pane pane;
  pane.fill(31744);
  pane.append("new");
  EXPECT_EQ(pane.length, 31744u - 1024u + 3u);
  // Byte 1024 of the old text is now the first one.
  EXPECT_EQ(pane.buffer[0], static_cast<char>('a' + 1024 % 26));
  EXPECT_EQ(pane.text().substr(pane.length - 3), "new");
}

TEST(LogText, FullPaneStaysWithinCapacity) {
  Pane pane;
  pane.fill(32767);
  std::string message(1100, 'q');
  pane.append(message.c_str());
  EXPECT_EQ(pane.length, 32767u - 1024u + 1024u);
  EXPECT_EQ(std::strlen(pane.buffer.data()), pane.length);
}

TEST(LogText, ManyAppendsNeverExceedTheLimit) {
  Pane pane;
  std::string message(700, 'm');
  message += "\r\n";
  for (int i = 0; i < 200; ++i) {
    pane.append(message.c_str());
    ASSERT_LE(pane.length, kLogCapacity - 1);
  }
  EXPECT_GE(pane.length, kLogTrimThreshold - kLogTrimBytes);
}

TEST(LogText, EmptyMessageOnlyTrims) {
  Pane pane;
  pane.fill(31744);
  pane.append("");
  EXPECT_EQ(pane.length, 30720u);
}

TEST(LogText, LongMessageEndsBeforeACharacterThatWouldNotFit) {
  Pane pane;
  // 1023 bytes, then a 2-byte letter across the 1024-byte cut.
  const std::string message = std::string(1023, 'x') + "\xD0\x96" + "tail";
  pane.append(message.c_str());
  EXPECT_EQ(pane.text(), std::string(1023, 'x'));
}

TEST(LogText, TrimTakesTheWholeCutCharacter) {
  Pane pane;
  pane.fill(31744);
  // A 3-byte character over bytes 1023-1025: the trim drops 1026 bytes.
  pane.buffer[1023] = '\xE2';
  pane.buffer[1024] = '\x82';
  pane.buffer[1025] = '\xAC';
  const std::string rest(pane.buffer.data() + 1026, 31744 - 1026);
  pane.append("\xD0\x96");
  EXPECT_EQ(pane.text(), rest + "\xD0\x96");
}

}  // namespace
}  // namespace ordwell
