// A message is carried out only when the app's document sent it and the web view still shows that document.
#include "portable/message_gate.h"

#include <gtest/gtest.h>

namespace velkor {
namespace {

const Origin app_document{"velkor", "app"};

TEST(MessageGate, TakesMessagesOnlyFromTheAppsDocumentWhileTheViewShowsIt) {
  struct Case {
    const char* sender;
    const char* shown;
    bool accepted;
  };
  for (const Case& c : {
           Case{"velkor://app/", "velkor://app/", true},
           Case{"velkor://app/index.html?x#y", "VELKOR://APP/", true},
           // Another document, or the view has moved on since the message was sent.
           Case{"https://api.example/", "velkor://app/", false},
           Case{"velkor://app/", "https://api.example/", false},
           Case{"velkor://app.example/", "velkor://app/", false},
           Case{"velkor://app@evil/", "velkor://app/", false},
           Case{"about:blank", "velkor://app/", false},
           Case{"", "velkor://app/", false},
           Case{"velkor://app/", "", false},
       }) {
    EXPECT_EQ(from_app_document(c.sender, c.shown, app_document), c.accepted) << c.sender << " shown " << c.shown;
  }
}

}  // namespace
}  // namespace velkor
