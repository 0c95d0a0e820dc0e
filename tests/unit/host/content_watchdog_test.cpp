#include "portable/content_watchdog.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace velkor {
namespace {

enum class Event { Tick, Answer, EngineSilent, EngineAnswers, Wait, Stop, Crash, Memory, Stopped };

struct Step {
  Event event;
  int at_ms;
  WatchdogOrders orders;       // what the watchdog asks for
  bool warning;                // whether the bar shows afterwards
  std::optional<int> next_ms;  // when it wants the next tick; none while stopping
};

WatchdogOrders apply(ContentWatchdog& watchdog, Event event, Moment now) {
  switch (event) {
    case Event::Tick: return watchdog.tick(now);
    case Event::Answer: return watchdog.ping_answered(now);
    case Event::EngineSilent: return watchdog.engine_reported(false, now);
    case Event::EngineAnswers: return watchdog.engine_reported(true, now);
    case Event::Wait: return watchdog.wait_chosen(now);
    case Event::Stop: return watchdog.stop_chosen(now);
    case Event::Crash: return watchdog.process_ended(ProcessEnd::Crashed, now);
    case Event::Memory: return watchdog.process_ended(ProcessEnd::MemoryLimit, now);
    case Event::Stopped: return watchdog.process_ended(ProcessEnd::Stopped, now);
  }
  return {};
}

constexpr WatchdogOrders none{};
constexpr WatchdogOrders ping{.ping = true};
constexpr WatchdogOrders stop{.stop_content = true};
constexpr WatchdogOrders restart{.restart_document = true};

struct Timeline {
  const char* name;
  std::vector<Step> steps;
};

TEST(ContentWatchdog, WarnsStopsAndRestartsOnTime) {
  const Timeline timelines[] = {
      {"pings every half second while the content answers",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Answer, 40, none, false, 500},
        {Event::Tick, 499, none, false, 500},
        {Event::Tick, 500, ping, false, 3500},
        {Event::Answer, 520, none, false, 1000}}},
      {"3 s of silence bring the warning, 10 s more stop the content, its end restarts the document",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Tick, 2999, none, false, 3000},
        {Event::Tick, 3000, none, true, 13000},
        {Event::Tick, 12999, none, true, 13000},
        {Event::Tick, 13000, stop, false, std::nullopt},
        {Event::Answer, 13001, none, false, std::nullopt},  // the ping fails as the process goes
        {Event::Stopped, 13002, restart, false, 13502},
        {Event::Tick, 13502, ping, false, 16502}}},
      {"an answer takes the warning away",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Tick, 3200, none, true, 13200},
        {Event::Answer, 5000, ping, false, 8000},
        {Event::Answer, 5100, none, false, 5500}}},
      {"Wait hides the warning for 10 s; back, it stops the content 10 s later",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Tick, 3000, none, true, 13000},
        {Event::Wait, 5000, none, false, 15000},
        {Event::Tick, 13000, none, false, 15000},
        {Event::Tick, 15000, none, true, 25000},
        {Event::Wait, 16000, none, false, 26000},
        {Event::Tick, 26000, none, true, 36000},
        {Event::Tick, 36000, stop, false, std::nullopt}}},
      {"an answer while waiting ends the wait",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Tick, 3000, none, true, 13000},
        {Event::Wait, 4000, none, false, 14000},
        {Event::Answer, 6000, ping, false, 9000},
        {Event::Tick, 9000, none, true, 19000}}},
      {"Stop it stops at once; nothing more until the process has ended",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Tick, 3000, none, true, 13000},
        {Event::Stop, 4000, stop, false, std::nullopt},
        {Event::Tick, 20000, none, false, std::nullopt},
        {Event::Wait, 20000, none, false, std::nullopt},
        {Event::EngineAnswers, 20000, none, false, std::nullopt},
        {Event::Stopped, 20001, restart, false, 20501}}},
      {"Stop it after the warning went by itself stops nothing",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Tick, 3000, none, true, 13000},
        {Event::Answer, 3500, ping, false, 6500},
        {Event::Stop, 3600, none, false, 6500}}},
      {"the engine's verdict warns at once and its recovery clears the warning",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Answer, 10, none, false, 500},
        {Event::EngineSilent, 200, none, true, 500},
        {Event::Tick, 500, ping, true, 10200},
        {Event::EngineSilent, 5000, none, true, 10200},
        {Event::EngineAnswers, 6000, ping, false, 9000}}},
      {"content busy for 2.8 s at a time, 5 ms pauses between: the fifth late answer warns, and the content is "
       "stopped 10 s later though it never fell silent for 3 s",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Answer, 2800, ping, false, 5800},  // late; the next ping goes out at once, into the pause
        {Event::Answer, 2805, none, false, 3300},  // answered in the pause: neither late nor on time
        {Event::Tick, 3300, ping, false, 6300},
        {Event::Answer, 5600, ping, false, 8600},
        {Event::Answer, 5605, none, false, 6100},
        {Event::Tick, 6100, ping, false, 9100},
        {Event::Answer, 8400, ping, false, 11400},
        {Event::Answer, 8405, none, false, 8900},
        {Event::Tick, 8900, ping, false, 11900},
        {Event::Answer, 11200, ping, false, 14200},
        {Event::Answer, 11205, none, false, 11700},
        {Event::Tick, 11700, ping, false, 14700},
        {Event::Answer, 14000, ping, true, 24000},
        {Event::Answer, 14005, none, true, 14500},
        {Event::Tick, 24000, stop, false, std::nullopt}}},
      {"four late answers do not warn; an answer within 1 s to a ping sent on its own ends the run and the warning",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Answer, 1500, ping, false, 4500},
        {Event::Answer, 3000, ping, false, 6000},
        {Event::Answer, 4500, ping, false, 7500},
        {Event::Answer, 6000, ping, false, 9000},
        {Event::Answer, 7500, ping, true, 17500},
        {Event::Answer, 7600, none, true, 8000},
        {Event::Tick, 8000, ping, true, 17500},
        {Event::Answer, 9000, ping, false, 12000}}},
      {"Wait hides a warning of late answers for 10 s; answers still late, it comes back",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Answer, 1500, ping, false, 4500},
        {Event::Answer, 3000, ping, false, 6000},
        {Event::Answer, 4500, ping, false, 7500},
        {Event::Answer, 6000, ping, false, 9000},
        {Event::Answer, 7500, ping, true, 17500},
        {Event::Wait, 8000, none, false, 18000},
        {Event::Answer, 9000, ping, false, 18000},
        {Event::Tick, 18000, none, true, 28000}}},
      {"a crash restarts the document at once, warning or not",
       {{Event::Tick, 0, ping, false, 3000},
        {Event::Tick, 3000, none, true, 13000},
        {Event::Crash, 4000, restart, false, 4500},
        {Event::Memory, 4100, restart, false, 4600}}},
  };
  for (const Timeline& timeline : timelines) {
    ContentWatchdog watchdog;
    for (const Step& step : timeline.steps) {
      SCOPED_TRACE(std::string(timeline.name) + ", at " + std::to_string(step.at_ms) + " ms");
      WatchdogOrders orders = apply(watchdog, step.event, Moment{step.at_ms});
      EXPECT_EQ(orders, step.orders);
      EXPECT_EQ(watchdog.warning_shown(), step.warning);
      std::optional<Moment> expected_next;
      if (step.next_ms) expected_next = Moment{*step.next_ms};
      EXPECT_EQ(watchdog.next_tick(), expected_next);
    }
  }
}

// Runs the watchdog from 0 until it stops the content on its own; returns when it did.
Moment silent_until_stopped(ContentWatchdog& watchdog, Moment start) {
  Moment now = start;
  while (!apply(watchdog, Event::Tick, now).stop_content) now = *watchdog.next_tick();
  return now;
}

TEST(ContentWatchdog, TellsTheRestartedDocumentWhatHappenedToWhichInputOnce) {
  struct Case {
    const char* name;
    ProcessEnd end;
    bool stopped_by_us;
    std::optional<std::string> input;
    RestartNotice expected;
  };
  const Case cases[] = {
      {"stopped after silence",
       ProcessEnd::Stopped,
       true,
       "abc:0",
       {RestartCause::Unresponsive, {"abc:0", false}, false}},
      {"over the memory limit",
       ProcessEnd::MemoryLimit,
       false,
       "abc:0",
       {RestartCause::Memory, {"abc:0", false}, false}},
      {"crashed or killed", ProcessEnd::Crashed, false, "abc:0", {RestartCause::Unexpected, {"abc:0", false}, false}},
      {"stopped by something else",
       ProcessEnd::Stopped,
       false,
       "abc:0",
       {RestartCause::Unexpected, {"abc:0", false}, false}},
      {"nothing on the stage",
       ProcessEnd::MemoryLimit,
       false,
       std::nullopt,
       {RestartCause::Memory, {std::nullopt, false}, false}},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentWatchdog watchdog;
    EXPECT_EQ(watchdog.take_restart(), std::nullopt);
    watchdog.view_reported({c.input, false});
    Moment at{0};
    if (c.stopped_by_us) at = silent_until_stopped(watchdog, at);
    EXPECT_TRUE(watchdog.process_ended(c.end, at).restart_document);
    EXPECT_EQ(watchdog.take_restart(), c.expected);
    EXPECT_EQ(watchdog.take_restart(), std::nullopt);
  }
}

TEST(ContentWatchdog, SaysSoWhenTheSameFailureComesBackJustAfterARestart) {
  struct Case {
    const char* name;
    ProcessEnd second_end;
    std::optional<std::string> second_input;  // none: the new document viewed nothing
    int second_at_ms;                         // after the first restart, which happens at 0
    bool repeated;
  };
  const Case cases[] = {
      {"same input, same failure, within 10 s", ProcessEnd::MemoryLimit, "abc:0", 10000, true},
      {"nothing viewed since, same failure", ProcessEnd::MemoryLimit, std::nullopt, 1500, true},
      {"same input, same failure, later", ProcessEnd::MemoryLimit, "abc:0", 10001, false},
      {"another input", ProcessEnd::MemoryLimit, "def:1", 2000, false},
      {"another failure", ProcessEnd::Crashed, "abc:0", 2000, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    ContentWatchdog watchdog;
    watchdog.view_reported({"abc:0", true});
    watchdog.process_ended(ProcessEnd::MemoryLimit, Moment{0});
    ASSERT_FALSE(watchdog.take_restart()->repeated);
    watchdog.view_reported({c.second_input, true});
    watchdog.process_ended(c.second_end, Moment{c.second_at_ms});
    EXPECT_EQ(watchdog.take_restart()->repeated, c.repeated);
  }
}

TEST(ContentWatchdog, ASilenceThatBeganJustAfterARestartIsARepeatThoughItsStopComesLater) {
  ContentWatchdog watchdog;
  watchdog.view_reported({"abc:0", true});
  Moment first = silent_until_stopped(watchdog, Moment{0});
  watchdog.process_ended(ProcessEnd::Stopped, first);
  watchdog.take_restart();

  watchdog.view_reported({"abc:0", true});
  ASSERT_TRUE(watchdog.ping_answered(first + Moment{2000}).ping);  // viewed again, then silent from here
  Moment second = silent_until_stopped(watchdog, first + Moment{2000});
  EXPECT_GT(second - first, content_timing::repeat_within);
  watchdog.process_ended(ProcessEnd::Stopped, second);
  std::optional<RestartNotice> notice = watchdog.take_restart();
  ASSERT_TRUE(notice);
  EXPECT_EQ(notice->cause, RestartCause::Unresponsive);
  EXPECT_TRUE(notice->repeated);
}

TEST(ContentWatchdog, ARestartKeepsNamingTheInputUntilTheNewDocumentViewsAnother) {
  ContentWatchdog watchdog;
  watchdog.view_reported({"abc:0", false});
  watchdog.process_ended(ProcessEnd::MemoryLimit, Moment{0});
  // Ended before the new document even reported.
  watchdog.process_ended(ProcessEnd::Crashed, Moment{1500});
  EXPECT_EQ(watchdog.take_restart(), (RestartNotice{RestartCause::Unexpected, {"abc:0", false}, false}));

  watchdog.view_reported({std::nullopt, true});
  watchdog.process_ended(ProcessEnd::Crashed, Moment{30000});
  EXPECT_EQ(watchdog.take_restart(), (RestartNotice{RestartCause::Unexpected, {"abc:0", true}, false}));

  watchdog.view_reported({"def:1", true});
  watchdog.view_reported({std::nullopt, true});  // loaded again by itself: the stage is empty
  watchdog.process_ended(ProcessEnd::Crashed, Moment{60000});
  EXPECT_EQ(watchdog.take_restart(), (RestartNotice{RestartCause::Unexpected, {std::nullopt, true}, false}));
}

}  // namespace
}  // namespace velkor
