#pragma once
#include <algorithm>
#include <functional>
#include <memory>
#include <optional>
#include <vector>
#include <QObject>
#include "input/EMovementCommand.h"
#include "input/TCallbackTimes.h"
#include "input/THeldMovementKey.h"
#include "input/TLineRoundTrip.h"
#include "input/TPlayerMovementIntentHandlerConfiguration.h"
#include "input/TPlayerWalkCostSource.h"
#include "input/TStepDrawnAhead.h"
#include "input/TStepSendTiming.h"
#include "input/TStep.h"
#include "input/TStopAnswerWait.h"
#include "input/TWalkPings.h"
#include "input/TWalkPlan.h"
#include "input/TWalkStartActions.h"
#include "input/actions/ECreatureMoveDirection.h"
#include "input/actions/IGameAction.h"
#include "input/actions/IPlayerMovementIntentHandler.h"
#include "input/actions/IPlayerWalk.h"
#include "shared/TimeUnits.h"
#include "worldmap/TWorldMapCoordinate.h"
namespace velmo::chat { class TTextStorage; }
namespace velmo::config { class TClientOptions; }
namespace velmo::creatures {
class TCreature;
class TCreatureMovementSpeedCalculator;
class TCreatureStorage;
} // namespace velmo::creatures
namespace velmo::minimap { class TMinimapTileStorage; }
namespace velmo::shared { class IClockService; }
namespace velmo::worldmap { class TWorldMapStorage; }
namespace velmo::input {
class IPlayerTactics;
class TPlayerMovementIntent;

/// Turns the player's movement intents into the messages that move the player: single steps,
/// turns, a stop, and paths of up to ten steps to a clicked field, found by the path search over
/// the minimap. Repeats a held movement key (the first repeat after the keyboard delay, then
/// every 50 ms), walks a path in stretches as its steps are used up, moves the player creature
/// on the local map one step ahead of the server's confirmation, puts it back when the server
/// refuses the step, and tells the player in the status line why a goal cannot be reached.
/// "The player's position" here is always where the server has the player; where the creature
/// is drawn may be one step ahead of it.
///
/// The walk judges the server only by its news, never by its silence: it pings the server
/// behind every stretch, step and stop it sends, and keeps a ping on its way while under way.
/// The answers measure the line's round trip, by which the next stretch is timed, and prove what
/// the server has read: a stop is answered at the latest by its ping's answer, and a step sent is
/// judged dropped only by the answer to a ping sent after the server would surely have taken it.
///
/// Live session only; GUI thread. Times are the session clock's milliseconds. Until the
/// minimap's tile storage is set, every intent counts as a stop.
class TPlayerMovementIntentHandler : public QObject, public IPlayerMovementIntentHandler, public IPlayerWalk
{
    Q_OBJECT
public:
    /// The cadence of a held movement key after its first repeat.
    static constexpr shared::TMilliseconds KeyRepeatInterval = THeldMovementKey::RepeatInterval;

    TPlayerMovementIntentHandler(const TPlayerMovementIntentHandlerConfiguration &Configuration,
                                 std::shared_ptr<config::TClientOptions> pClientOptions,
                                 std::shared_ptr<shared::IClockService> pClock,
                                 std::shared_ptr<worldmap::TWorldMapStorage> pWorldMapStorage,
                                 std::shared_ptr<chat::TTextStorage> pTextStorage,
                                 std::shared_ptr<creatures::TCreatureStorage> pCreatureStorage,
                                 std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> pSpeedCalculator);
    ~TPlayerMovementIntentHandler() override;

    virtual void setMinimapTileStorage(std::shared_ptr<minimap::TMinimapTileStorage> pTileStorage);
    virtual void setPlayerCreature(std::weak_ptr<creatures::TCreature> pPlayerCreature);
    /// The secure and PvP modes that walking re-sends with the tactics; without them, the ones
    /// the world is entered with.
    virtual void setPlayerTactics(std::shared_ptr<IPlayerTactics> pPlayerTactics);
    /// IsKeyLetGoUnread tells whether the keyboard has let go of a key that walks or turns while its
    /// release is still on its way to the client.
    void setKeyLetGoUnreadTest(std::function<bool()> IsKeyLetGoUnread)
    {
        m_IsKeyLetGoUnread = std::move(IsKeyLetGoUnread);
    }
    /// Once a frame: repeats a held movement key when due, then sends the next stretch of a
    /// path when the player is ready for it.
    virtual void processFrame();
    virtual void setIntent(std::shared_ptr<TPlayerMovementIntent> pIntent);
    /// The server refused the last step.
    virtual void onSnapBack(quint8 Direction);
    void snapBack(quint8 Direction) override { onSnapBack(Direction); }
    virtual std::shared_ptr<TPlayerMovementIntent> currentIntent() const { return m_pCurrentIntent; }
    /// 0 north, 1 east, 2 south, 3 west.
    virtual void sendRotate(quint8 Direction);
    /// Step codes of the path search (1 east ... 8 south-east).
    virtual void sendPath(const std::vector<int> &Steps);
    virtual bool isDirectStepAllowed(ECreatureMoveDirection Direction) const;
    virtual shared::TMilliseconds stepDuration(const worldmap::TWorldMapCoordinate &From,
                                               const worldmap::TWorldMapCoordinate &To) const;
    virtual void clearAutoWalk();
    virtual qint32 pathLength() const { return static_cast<qint32>(m_Plan.path().size()); }
    /// Raises std::out_of_range beyond the path.
    virtual int pathStep(qint32 Index) const { return m_Plan.path().at(static_cast<std::size_t>(Index)); }
    virtual void walkTo(qint32 X, qint32 Y, qint32 Z, bool MayEndOnBlockedGoal, bool DiagonalNeighbourDirect);
    bool isUnderWay() const override;

public Q_SLOTS:
    /// The player creature moved or was placed.
    virtual void onPlayerPositionUpdated();
    /// Stops repeating a held movement key (192).
    virtual void handleGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// The movement timer fired at a time this handler asked for.
    virtual void onTimedCallback();
    /// A ping went out At on the connection, behind everything sent before it.
    virtual void onPingSent(velmo::shared::TMilliseconds At);
    /// The answer to the ping sent at SentAt came now, and ended the pings sent up to EndsUpTo
    /// over it, whose answer it may be instead.
    virtual void onPingAnswered(velmo::shared::TMilliseconds SentAt, velmo::shared::TMilliseconds EndsUpTo);
    /// The movement key held may have been let go: its release is held back while it may be half
    /// of the keyboard's repeat, until the repeat's press or the release itself tells (false).
    virtual void onHeldKeyMayBeLetGo(bool MayBeLetGo);

Q_SIGNALS:
    void publishGameAction(std::shared_ptr<velmo::input::IGameAction> pGameAction);
    /// When, on the session clock, the handler wants onTimedCallback to run next.
    void requestTimedCallback(velmo::shared::TMilliseconds When);
    void sendGoNorth();
    void sendGoEast();
    void sendGoSouth();
    void sendGoWest();
    void sendGoNorthEast();
    void sendGoSouthEast();
    void sendGoSouthWest();
    void sendGoNorthWest();
    void sendGoPath(std::vector<velmo::input::ECreatureMoveDirection> Steps);
    void sendRotateNorth();
    void sendRotateEast();
    void sendRotateSouth();
    void sendRotateWest();
    void sendStop();
    void sendCancel();
    /// Asks the connection for a ping now, right behind what was sent before.
    void sendPing();
    /// The same, over pings on their way that are overdue, which the server may never answer.
    void sendPingOverUnanswered();

protected:
    virtual void setLastKnownPosition(const worldmap::TWorldMapCoordinate &Position);
    /// Tells the player creature whether an intent other than a stop is held.
    virtual void updatePlayerKeepsMoving();
    /// Moves the player creature on the local map to the player's position + (Dx, Dy); (0, 0)
    /// puts it back on the field where the server has it.
    virtual void predictMove(qint32 Dx, qint32 Dy);
    virtual void executeMovementCommand(qint32 Command);
    virtual bool isReadyForNextStep();
    virtual worldmap::TWorldMapCoordinate expectedPosition() const;
    virtual void stepAlongPath();
    /// 1 when a path to send was found.
    virtual int replan();
    /// 0 nothing to send, 1 send the new path, 2 stop first.
    virtual int setAutoWalkTarget(qint32 X, qint32 Y, qint32 Z, bool MayEndOnBlockedGoal, bool DiagonalNeighbourDirect);
    virtual void stopAutoWalkAndPrediction();
    virtual bool replanFromCurrentPosition();

private:
    /// The ground waypoints of a field the map does not know the ground of.
    static constexpr quint16 NoGroundSpeed = 0;
    /// How long each of these steps, one after the other, takes at the player's speed and on the
    /// ground as they are now: the one reckoning of a step's time, wherever a step is drawn, sent
    /// or expected.
    std::vector<shared::TMilliseconds> stepTimes(const std::vector<TSentStep> &Steps) const;
    /// The steps sent that the server has not been seen to take, timed now.
    std::vector<TStepOnItsWay> timedStepsOnTheirWay() const;
    shared::TMilliseconds stepDurationOnGround(const worldmap::TWorldMapCoordinate &From,
                                               const worldmap::TWorldMapCoordinate &To, quint16 GroundWaypoints) const;
    /// Steps refused, or not taken, on one field after which the walk ends (a click-walk with attack
    /// and follow).
    static constexpr qint32 SnapBacksBeforeCancel = 4;
    /// A ping not answered this long after the round trip and the line's jitter is held up.
    static constexpr shared::TMilliseconds LineHeldUpAfter{100};
    /// A ping not answered this long after twice that may never be: another goes out over it.
    static constexpr shared::TMilliseconds PingLostAfter{1000};

    /// Repeats a held movement key when due, sends the next step or stretch when the player is
    /// ready for it, and keeps pinging: on a frame and at the times the walk asked for.
    void walkOn();
    void requestMovement(qint32 Command);
    /// The movement key is let go, or another intent replaces it.
    void releaseHeldKey();
    /// The key's walk ends where the steps already on their way end: it asks for no more.
    void endKeysWalkOnItsStepsSent();
    /// Asks the movement timer to call onTimedCallback at When, or sooner.
    void callBackAt(shared::TMilliseconds When);
    /// Plans the next stretch from where the last step drawn ends, or, AfterStepsLeft, from where
    /// the steps sent end: 1 when it is to be sent.
    int planNextStretch(bool AfterStepsLeft);
    /// The walk leads on beyond the stretch sent: a next one goes out ahead of the drawing.
    bool isNextStretchAhead() const;
    void sendPendingSteps();
    void sendSteps();
    void sendPendingTurn();
    /// The walk asks for no more than the steps on their way, and the last of them faces the player
    /// the way of Direction (0 north, 1 east, 2 south, 3 west).
    bool doesTheWalkEndFacing(quint8 Direction) const;
    void onWalkStart();
    /// Tells the server to drop the rest of the steps it was sent, these of which it may not
    /// have carried out yet, and waits for its answer.
    void sendStopAndWait(std::vector<TSentStep> StepsOnTheirWay);
    std::vector<TStep> stepsOnTheirWay() const { return m_DrawnStep.stepsOnTheirWay(m_Plan); }
    std::vector<TSentStep> sentStepsOnTheirWay() const { return m_DrawnStep.sentStepsOnTheirWay(m_Plan); }
    /// The server moved the player one step, to Position.
    void onServerStep(const worldmap::TWorldMapCoordinate &Position, qint32 Dx, qint32 Dy);
    /// Sends a stop held back for the step drawn ahead once the server has taken that step by
    /// its pace, or asks to be called back then.
    void sendDeferredStopWhenDue();
    /// After a stop: keeps looking at the steps drawn ahead until they are settled.
    void awaitStopAnswer();
    /// After a stop, once the player stands: true when a path to the newest target is to be sent.
    bool endStopWait();
    bool hasStepDrawnAhead() const { return m_DrawnStep.isDrawn(); }
    /// A movement key's step went out before it was drawn.
    bool keyStepAheadOfDrawing() const;
    /// A ping that should have been answered by now, by the round trips the pings measure, is not,
    /// and the server's moves do not show the line carrying both ways meanwhile: what the walk
    /// reckons of the server's steps since may not hold.
    bool isLineHeldUp() const;
    /// Since when the oldest ping on its way is overdue; none while none is.
    std::optional<shared::TMilliseconds> pingOverdueSince() const;
    /// The next step or stretch is to go out now, ahead of the drawing, by the server's pace.
    bool isNextStepDue() const;
    /// The step drawn ahead has run its time, or, for a held key's, will have by the client's
    /// next turn as near as by a later one, or before it where the server is due for the key's
    /// next step: drawn on a busy machine's late frame, the key's next step, which waits for it,
    /// would go out late for the server.
    bool isNextStepToBeDrawn() const;
    /// How much sooner than the step drawn ahead has run its time the next may be drawn.
    shared::TMilliseconds nextStepDrawnEarlyBy() const;
    /// A step on its way leads onto a field the map shows someone standing on, or is not shown
    /// for someone who stood there: the world may take it or refuse it.
    bool isStepOntoSomeoneOnItsWay() const;
    /// A held key walks on by the server's time, as a click-walk's stretches go out: its next
    /// step goes out when the server is due for it, from where the key's steps sent end, however
    /// late the step before is drawn on a busy machine.
    void stepOnWithTheHeldKey();
    /// Before any of the held key's steps may go out outside a key event, asks the keyboard
    /// whether the key is still held: a release already made waits behind this very pass.
    void heedKeyLetGoUnread();
    /// Asks the keyboard whether the key held is up, and heeds the answer.
    bool askTheKeyboard();
    /// The key whose walk the plan is has been let go, by the key handler's word or the keyboard's,
    /// and owes no step: none of its steps may go out any more.
    bool isKeyLetGo();
    /// The step drawn ahead leads no further from Target than the field it leaves: a stop that
    /// would drop it waits until the server has taken it; where it leads away, the stop goes at
    /// once, and a step the server has not taken yet is dropped and drawn back.
    bool isStepDrawnOnTheWayTo(const worldmap::TWorldMapCoordinate &Target) const;
    /// The player turned back onto the field the server has them on while the step drawn ahead,
    /// which leads off it, may not have begun there yet.
    bool isBackOntoTheServersField(const worldmap::TWorldMapCoordinate &Target) const;
    /// Steps sent are not drawn, or not carried out yet, and by the server's pace a message sent
    /// now reaches it after it has begun the last of them: a stop would drop none.
    bool isLastStepSentBegun() const;
    /// The pings have measured the line and none is overdue: the server's steps can be reckoned.
    bool canReckonTheServersSteps() const { return m_RoundTrip.isMeasured() && !isLineHeldUp(); }
    /// By that reckoning, a stop sent now reaches the server before it begins the step drawn
    /// ahead, however late the line's jitter brings it: the stop drops that step. Not before the
    /// pings have shown how late that may be: a stop that comes after the step leaves the drawing
    /// turned back from a step the server takes, and the walk waiting a round trip, while a step
    /// left to stand only walks on a field.
    bool isStopAheadOfTheStepDrawn() const
    {
        return m_RoundTrip.isJitterMeasured() && m_StopWait.isStopAheadOfTheStepDrawn(now(), m_RoundTrip.jitter());
    }
    /// Where the steps sent end, after the step drawn ahead and those left: the next stretch is
    /// planned, and searched ahead, from there.
    worldmap::TWorldMapCoordinate endOfStepsSent() const;
    /// What the walk's ways are found on: the minimap, where the player's own fields are free.
    TPlayerWalkCostSource walkCosts() const;
    /// Searches the way on for the next stretch a step before it is due to go out.
    void searchNextStretchAhead();
    /// Puts the player creature back on the field where the server has it.
    void takeBackPrediction();
    /// The character is drawn stepping From To now: the next step is drawn once this one is.
    /// Answers how long the step is drawn to take.
    shared::TMilliseconds stepDrawnNow(const worldmap::TWorldMapCoordinate &From, const worldmap::TWorldMapCoordinate &To);
    /// The step drawn ahead takes the time of the player's speed as it is now: the world begins it
    /// after every change of the speed the walk has heard of.
    void retimeStepDrawnAhead();
    /// The drawing leads the world by no more than the line's way there: the next step is drawn
    /// no sooner than a message sent then would reach the world as it begins that step.
    void keepTheDrawingInPhase();
    /// The next step is drawn no sooner than NextAt, and the step drawn now takes until then.
    void drawUntil(shared::TMilliseconds NextAt);
    /// Pings right behind a stop just sent: its answer may end the wait for the stop.
    void pingBehindStop();
    /// Pings behind what was sent, where a ping may go: none went out within a step.
    void pingWhereDue();
    /// The step pingWhereDue waits: the last one sent or taken, else one from where the world
    /// has the player.
    shared::TMilliseconds stepTimeBetweenPings() const;
    /// While under way: keeps a ping on its way, sends one once the steps on their way are surely
    /// taken if they were not dropped, and one over pings that are overdue while the line shows
    /// nothing of the server.
    void keepPinging();
    /// When the server has surely taken every step on its way, unless it dropped them: a ping
    /// sent from then on, answered while one is still not seen taken, proves them dropped. None
    /// while the server is not known to have the last of them.
    std::optional<shared::TMilliseconds> stepsTakenBy(bool FirstOnly = false) const;
    /// The answer to a ping sent once the server would surely have taken the first step on its way
    /// has come, and that step is not seen taken: the server dropped it, or does not walk.
    bool isFirstStepOnItsWayLeftUntaken() const;
    /// Counts a step the world did not take from the field it has the player on, refused or judged
    /// dropped, and every other snap back there: answers whether it is the fifth there, which gives
    /// the walk up (giveUpTheWalk).
    bool countStepNotTaken();
    /// Gives the walk up at the fifth step not taken on one field: with the attack and the
    /// following and a cancel, as five refusals do; a key's steps the world neither walks nor
    /// refuses (not Refused) only end the key's walk. The steps already on their way are the
    /// world's: the walk ends where they end.
    void giveUpTheWalk(bool Refused);
    /// A held key's step, the first on its way, may have come to a world that cancelled its walk
    /// just before rather than refused the step: it came while the world walked the key's step
    /// before, and the map shows no one on its field.
    bool mayBeTheWorldsCancelOfTheKeysWalk(const TSentStep &Step) const;
    /// The map shows a creature in the way on the field: one the player cannot pass, not the
    /// player's own drawn there.
    bool isSomeoneShownOn(const worldmap::TWorldMapCoordinate &Field) const;
    /// News that came now cannot answer a message sent then: the line's round trip is longer.
    bool isSoonerThanAnyAnswer(shared::TMilliseconds SentAt) const;
    /// News that came now may answer a message sent then, or have left the server before that
    /// message reached it: it comes within the line's jitter, a frame and the clock's grain of
    /// the least round trip after it; or any may, the line not measured yet.
    bool isWithinTheJitterOfAnAnswer(shared::TMilliseconds SentAt) const;
    /// How far either way of the least round trip an answer may come, as far as the walk can tell
    /// now: the line's jitter both ways, Jitter at most, the longest frame gap and the clock's
    /// grain.
    shared::TMilliseconds answerLeeway(shared::TMilliseconds Jitter) const;
    /// The line's jitter each way, or the most a line has until the pings have shown its spread.
    shared::TMilliseconds lineJitterAsFarAsKnown() const;
    /// A message sent now may reach a world still walking: steps sent before are not seen taken,
    /// or the step of the world's last move, since which it refused nothing, may last until then.
    /// Else the world stands as it reads the message, and has no walk to cancel.
    bool mayTheWorldWalkAsAMessageSentNowArrives() const;
    /// Until when a stop sent may still reach the world before it begins the step drawn ahead, that
    /// step having gone to a world that stood since its snap back: some worlds try the next step
    /// they are sent as they read it after a refusal, others keep a step's wait first, as if they
    /// had taken the one they refused, as late as their steps come. Which, the walk cannot tell by
    /// its pace. None where the world has moved since.
    std::optional<shared::TMilliseconds> worldsWaitAfterItsRefusalEndsAt() const;
    /// A stop sent now may still drop the step drawn ahead by that wait.
    bool mayAStopStillDropTheStepDrawn() const;
    /// A snap back came within the jitter of an answer to the first step on its way: the world
    /// refused it, or cancelled its walk as the message with it was on its way. The steps on
    /// their way are kept, none drawn beyond the one drawn ahead, until the world walks
    /// them, or its pings show the first of them left untaken. NextStepAllowedBefore: when the
    /// step drawn was to be drawn to its end.
    void keepTheStepsOfARefusalOrACancel(shared::TMilliseconds NextStepAllowedBefore);
    /// The world left the first of the steps kept so untaken: it refused it.
    void onStepsKeptRefused();
    /// The server refused the first step on its way, and dropped it with the rest of its message,
    /// the first Refused of those on their way; those of messages sent after it are still on
    /// their way. InDoubt: they were kept after a snap back that may have refused the first of
    /// them already. NextStepAllowedBefore: when the step drawn was to be drawn to its end.
    void keepTheStepsSentAfterARefusal(std::size_t Refused, bool InDoubt, shared::TMilliseconds NextStepAllowedBefore);
    /// The step the server refused is the one onto the target.
    bool isRefusalOfTheStepOntoTheTarget() const;
    /// The server dropped the steps on their way: the walk goes on from where it stands.
    void onStepsDropped();
    /// The world walks the steps sent as they come: no stop or refusal has it stand.
    bool isWalkingTheStepsSent() const;
    /// How many of the steps on their way came with messages sent before the last one, where that
    /// one is a stretch (a path, which replaces what the world has not begun yet); none else.
    std::size_t stepsBeforeTheLastStretch() const;
    /// The world's move by (Dx, Dy) is the last stretch's first step, the world having read the
    /// stretch before it began those sent before it (the answer to a ping behind the stretch came
    /// first, or the move leads another way than the first step on its way); or the step after
    /// the one expected, both the stretch's. Answers how many steps on their way the world leaves
    /// untaken so; none else.
    std::size_t stepsSkippedToTheLastStretch(qint32 Dx, qint32 Dy) const;
    /// The world's move by (Dx, Dy), just heard, is the last stretch's: the Skipped steps on their
    /// way before it the world never takes.
    void onStepsSkippedToTheLastStretch(std::size_t Skipped, qint32 Dx, qint32 Dy);
    /// The player's speed has changed since the walk last looked: where it is slower, the steps on
    /// their way take longer than the last stretch was timed by.
    void heedAChangeOfSpeed();
    /// The world, slower than the walk reckoned as it sent the last stretch, may not have begun
    /// the last steps sent before it as the stretch reached it, which then replaced them: it walks
    /// as many steps fewer, on the same fields where they and the stretch lead one way. Those it
    /// may leave off are left off the walk's reckoning, and the next stretch, sent as a stretch
    /// even of a step, reaches the world while it takes the step before them: it replaces what is
    /// left of them either way.
    void leaveOffWhatTheLastStretchMayHaveReplaced();
    void confirmStep(qint32 Dx, qint32 Dy);
    void showStatusText(const char *TextId);
    shared::TMilliseconds now() const;
    shared::TMilliseconds keyboardDelay() const;
    std::shared_ptr<creatures::TCreature> player() const { return m_pPlayerCreature.lock(); }
    /// Where the server has the player (the creature may be drawn a step ahead).
    worldmap::TWorldMapCoordinate playerPosition(const creatures::TCreature &Player) const;

    TPlayerMovementIntentHandlerConfiguration m_Configuration;
    std::shared_ptr<config::TClientOptions> m_pClientOptions;
    std::shared_ptr<shared::IClockService> m_pClock;
    std::shared_ptr<worldmap::TWorldMapStorage> m_pWorldMapStorage;
    std::shared_ptr<minimap::TMinimapTileStorage> m_pTileStorage;
    std::shared_ptr<chat::TTextStorage> m_pTextStorage;
    std::shared_ptr<creatures::TCreatureMovementSpeedCalculator> m_pSpeedCalculator;
    /// What a walk's start ends: a chase, a follow.
    TWalkStartActions m_WalkStart;
    std::weak_ptr<creatures::TCreature> m_pPlayerCreature;
    shared::TMilliseconds m_NextStepAllowedAt{0};
    std::shared_ptr<TPlayerMovementIntent> m_pCurrentIntent;
    /// Where the server last put the player; the local moves of the prediction do not count.
    std::optional<worldmap::TWorldMapCoordinate> m_LastKnownPosition;
    qint32 m_SnapBackCount = 0;
    worldmap::TWorldMapCoordinate m_SnapBackPosition;
    /// When the last snap back came: the world has dropped its walk and stood since, where it has
    /// not moved since.
    std::optional<shared::TMilliseconds> m_LastSnapBackAt;
    /// How long the step the world was to take as it snapped back takes: the wait a world may keep
    /// after refusing it.
    shared::TMilliseconds m_LastSnapBackStepTime{0};
    THeldMovementKey m_HeldKey;
    std::function<bool()> m_IsKeyLetGoUnread;
    bool m_StepStateChanged = false;
    /// The step the player creature is drawn ahead of the server.
    TStepDrawnAhead m_DrawnStep;
    /// The target and the stretch of steps towards it.
    TWalkPlan m_Plan;
    /// A turn asked for while steps asked for before it were not carried out yet.
    std::optional<quint8> m_PendingTurn;
    /// The line's round trip, as the pings measure it.
    TLineRoundTrip m_RoundTrip;
    /// When the steps sent are due at the server.
    TStepSendTiming m_Timing{m_RoundTrip, [this] { return timedStepsOnTheirWay(); }, [this] { return m_Plan.isFromKey(); }};
    /// The stops sent or due, and their answers.
    TStopAnswerWait m_StopWait{m_Timing};
    /// What the answers to the pings prove.
    TWalkPings m_Pings;
    /// When the walk wants to be called back.
    TCallbackTimes m_Callbacks;
    /// The newest target came from a movement key: this step from wherever the stop leaves the
    /// player.
    std::optional<TStep> m_PendingKeyStep;
    /// The stop awaited dropped the step drawn ahead.
    bool m_DrawnStepDropped = false;
    /// The path was planned when the server stopped: its first step is drawn no sooner than the
    /// server can take it.
    bool m_HoldFirstStepForServer = false;
    /// The stretch or step planned last went out before the step before it was drawn to its end.
    bool m_SentAheadOfDrawing = false;
    /// The target being set is a movement key's step.
    bool m_TargetFromKey = false;
    /// Steps sent after one the world refused are on their way, and the world has not said yet
    /// whether it walks them or refuses them in turn: nothing more goes out meanwhile.
    bool m_AwaitingTheWordOnStepsKept = false;
    /// Those steps are the ones a snap back that may have refused the first of them came after,
    /// counted as a refusal as it came: the world's word that it left them untaken only resolves
    /// it. They are not drawn meanwhile.
    bool m_StepsKeptMayBeRefused = false;
    /// The answer to a ping sent after the last stretch came before the world was seen to begin
    /// the steps sent before it: it read the stretch first, and its next move is the stretch's,
    /// unless it walks no more.
    bool m_LastStretchReadFirst = false;
    /// The player's speed as the walk last looked at it.
    std::optional<quint16> m_SpeedSeen;
    /// The next stretch replaces steps the world may have queued: it goes as a stretch even of a
    /// step, which a world queues behind what it has.
    bool m_NextStretchReplaces = false;
};

} // namespace velmo::input

Q_DECLARE_METATYPE(std::vector<velmo::input::ECreatureMoveDirection>)
Q_DECLARE_METATYPE(velmo::shared::TMilliseconds)
