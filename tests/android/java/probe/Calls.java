package probe;

/** What the classes beside it were asked. */
public class Calls {
    private static final StringBuilder calls = new StringBuilder();

    /** Notes the calling method with these arguments. */
    public static void note(Object... arguments) {
        String method = new Throwable().getStackTrace()[1].getMethodName();
        calls.append(method).append(java.util.Arrays.toString(arguments)).append(' ');
    }

    public static String take() {
        String taken = calls.toString().trim();
        calls.setLength(0);
        return taken;
    }
}
