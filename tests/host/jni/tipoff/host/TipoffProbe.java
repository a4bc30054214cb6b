package tipoff.host;

/** What the test build of the library adds, so that the test can see inside the game. */
public final class TipoffProbe {
    private TipoffProbe() {}

    /** The class of the running scene's first layer. */
    public static native String runningLayer();
    /** Calls the platform bridge's method of that name; a text answer comes back. */
    public static native String callBridge(String method, String argument);
    /** From now on records each login the bridge tells its observers of. */
    public static native void watchLogins();
    /** The user ids told so far, joined by ",". */
    public static native String loginsSeen();
    /** From now on counts the returns to the start view. */
    public static native void watchStartView();
    public static native int startViewReturns();
    /** From now on records each finger's phases ("began 3,moved 3,..."), before the game. */
    public static native void watchTouches();
    /** The phases recorded, joined by ","; the recording stops. */
    public static native String touchesSeen();
}
