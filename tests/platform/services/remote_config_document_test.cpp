/*
 * Checks the parser that turns a flat JSON object into a table of texts. Numbers and booleans are
 * turned into text, strings are kept as they are, and anything nested, null or not an object is
 * refused with an exception that gives the reason.
 */
#include "platform/services/remote_config_document.h"

#include <stdexcept>
#include <string>

#include <gtest/gtest.h>

namespace engine {
namespace {

TEST(RemoteConfigDocumentTest, ScalarMembersArriveAsText) {
  const RemoteConfigValues values = ParseRemoteConfigDocument(R"({
    "title": "Troop Trail", "empty": "", "lives": 3, "debt": -40, "huge": 18446744073709551615,
    "ratio": 0.25, "whole": 2.0, "tiny": 1e-7, "ads": true, "shop": false, "quoted": "12"
  })");
  // The text follows the value and not its spelling in the source: 2.0 becomes "2" and 1e-7
  // becomes "1e-07". The largest unsigned 64-bit number keeps all its digits, and a quoted "12"
  // ends up like a bare one.
  const RemoteConfigValues expected = {
      {"title", "Troop Trail"}, {"empty", ""},  {"lives", "3"},    {"debt", "-40"}, {"huge", "18446744073709551615"},
      {"ratio", "0.25"},        {"whole", "2"}, {"tiny", "1e-07"}, {"ads", "true"}, {"shop", "false"},
      {"quoted", "12"},
  };
  EXPECT_EQ(values, expected);
  EXPECT_TRUE(ParseRemoteConfigDocument("{}").empty());
}

TEST(RemoteConfigDocumentTest, AnythingButAFlatObjectIsRefusedWithTheReason) {
  struct Case {
    const char* body;
    const char* reason;
  };
  // The byte \xff can never occur in UTF-8, so that body fails as JSON although its brackets and
  // quotes match.
  const Case cases[] = {
      {"", "not valid JSON"},
      {"{\"a\": 1", "not valid JSON"},
      {"{\"a\": \"\xff\"}", "not valid JSON"},
      {"[1, 2]", "a JSON array, not an object"},
      {"\"text\"", "a JSON string, not an object"},
      {"null", "a JSON null, not an object"},
      {R"({"ok": 1, "nested": {"a": 1}})", "\"nested\" holds a JSON object"},
      {R"({"list": [1]})", "\"list\" holds a JSON array"},
      {R"({"gone": null})", "\"gone\" holds a JSON null"},
      // Keys reach the log, so they come out escaped.
      {"{\"line\\nbreak\": []}", "\"line\\nbreak\" holds"},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.body);
    try {
      ParseRemoteConfigDocument(c.body);
      // Reached only when nothing was thrown. It records the failure without throwing, so the loop
      // goes on to the next body.
      ADD_FAILURE() << "accepted";
    } catch (const std::runtime_error& error) {
      EXPECT_NE(std::string(error.what()).find(c.reason), std::string::npos) << error.what();
    }
  }
}

}  // namespace
}  // namespace engine
