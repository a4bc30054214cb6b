import tipoff.host.TipoffHelper;
import tipoff.host.TipoffProbe;
import tipoff.host.TipoffRenderer;

/**
 * Loads the game's library into this JVM and goes through what the phone's application
 * does: the renderer's start, frames, the background, the platform login and the return to
 * the start view. With "probe" the library is the test build, which also lets the test see
 * the running scene and call every host method through the platform bridge.
 */
public final class JniHostTest {
    private static final int FRAMES_PER_SECOND = 60;
    private static final int KEY_BACK = 4;
    private static int passed, failed;
    private static boolean probe;

    public static void main(String[] args) {
        System.load(args[0]);
        probe = args.length > 1 && args[1].equals("probe");
        startUp();
        platformLogin();
        backToStartView();
        if (probe) everyHostMethod();
        System.out.println(passed + " passed, " + failed + " failed");
        System.exit(failed == 0 ? 0 : 1);
    }

    private static void check(boolean ok, String what) {
        if (ok) {
            passed++;
        } else {
            failed++;
            System.out.println("FAILED: " + what + "; host calls: " + TipoffHelper.calls);
        }
    }

    private static void seconds(double s) {
        for (int i = 0; i < Math.round(s * FRAMES_PER_SECOND); i++) TipoffRenderer.nativeRender();
    }

    private static void expectLayer(String layer, String when) {
        if (probe) check(TipoffProbe.runningLayer().equals(layer), layer + " runs " + when);
    }

    private static void startUp() {
        TipoffRenderer.nativeInit(1280, 720);
        check(TipoffHelper.count("closeSplash") == 1, "the splash closes once the main scene is built");
        TipoffRenderer.nativeInit(1280, 720);
        check(TipoffHelper.count("closeSplash") == 1, "a second renderer start starts nothing");
        seconds(1);
        expectLayer("ShiningLogoScene", "after 1 s");
        TipoffRenderer.nativeOnPause();
        seconds(2);
        TipoffRenderer.nativeOnResume();
        expectLayer("ShiningLogoScene", "after 2 s in the background");
        seconds(1);
        expectLayer("MainScene", "once the logo is done");
        TipoffRenderer.nativeTouchesBegin(0, 640, 360);
        TipoffRenderer.nativeTouchesMove(0, 650, 360);
        TipoffRenderer.nativeTouchesEnd(0, 650, 360);
        touchesTakenAway();
        check(TipoffRenderer.nativeKeyDown(KEY_BACK), "the back key goes to the game");
        check(!TipoffRenderer.nativeKeyDown(KEY_BACK + 20), "other keys stay the host's");
        seconds(0.5);
    }

    /** A call or a system gesture takes the fingers away: every touch held ends cancelled. */
    private static void touchesTakenAway() {
        if (probe) TipoffProbe.watchTouches();
        TipoffRenderer.nativeTouchesBegin(3, 100, 100);
        TipoffRenderer.nativeTouchesMove(3, 120, 100);
        TipoffRenderer.nativeTouchesBegin(4, 200, 100);
        TipoffRenderer.nativeTouchesCancel();
        TipoffRenderer.nativeTouchesEnd(3, 120, 100);
        TipoffRenderer.nativeTouchesCancel();
        if (probe)
            check(TipoffProbe.touchesSeen().equals("began 3,moved 3,began 4,cancelled 3,cancelled 4"),
                  "the cancel reaches each touch held, once, and a later lift nothing");
    }

    private static void platformLogin() {
        check(TipoffHelper.nativeGetCharacterId() == null, "no character before a login");
        if (probe) TipoffProbe.watchLogins();
        TipoffHelper.nativePlayerLoginSucceed("20001");
        check("20001_qelmor_1&1".equals(TipoffHelper.nativeGetCharacterId()), "the character id");
        TipoffHelper.nativePlayerLoginSucceed("20002");
        check("20002_qelmor_1&1".equals(TipoffHelper.nativeGetCharacterId()), "a later login replaces the user");
        if (probe) check(TipoffProbe.loginsSeen().equals("20001,20002"), "observers hear of every login");
    }

    private static void backToStartView() {
        if (probe) TipoffProbe.watchStartView();
        TipoffHelper.nativeBackToStartView();
        if (probe) check(TipoffProbe.startViewReturns() == 1, "the game returns to its start view");
        seconds(0.1);
    }

    private static void everyHostMethod() {
        TipoffHelper.calls.clear();
        TipoffProbe.callBridge("setServerId", "7");
        TipoffProbe.callBridge("setWebURL", "game.example.invalid");
        TipoffProbe.callBridge("showLoginPanel", "1");
        check(TipoffHelper.calls.equals(java.util.List.of(
                "setServerId 7", "setWebURL game.example.invalid", "showLoginPanel 1")),
              "the login hands the chosen server over first");
        TipoffProbe.callBridge("openURL", "http://example.invalid/update");
        TipoffProbe.callBridge("showActivityPanel", "");
        TipoffProbe.callBridge("keyBackClicked", "");
        TipoffProbe.callBridge("closeSplash", "");
        TipoffProbe.callBridge("logout", "");
        check(TipoffHelper.calls.subList(3, 8).equals(java.util.List.of(
                "openURL http://example.invalid/update", "showActivitiesPage ", "keyBackClicked",
                "closeSplash", "logout")), "each host method is called with its argument");
        check(TipoffProbe.callBridge("bundleVersion", "").equals(TipoffHelper.VERSION), "the version");
        check(TipoffProbe.callBridge("bundleBuildNumber", "").equals(TipoffHelper.BUILD), "the build number");
    }
}
