#!/usr/bin/env bash
# Runs the program on a real X display (Xvfb at 96 dots per inch, under the
# openbox window manager) and drives it only as a user would, with real X11
# mouse and keyboard input from xdotool. Checks what only a real desktop
# shows: window states, stacking and focus, what real key events deliver to
# the entry fields, the pictures on screen, and how the program ends.
#
# Usage: desktop_session.sh PROGRAM ASSETS_DIR OUTPUT_DIR
# OUTPUT_DIR receives the screenshots and the logs of the run.
set -euo pipefail

program=$1
assets=$2
output=$3
here=$(cd "$(dirname "$0")" && pwd)

# Longest that any one step may take on a heavily loaded machine. Every
# wait is a poll for a condition; this only bounds it.
step_limit=30

for tool in Xvfb setxkbmap openbox xdotool xprop xwininfo xclip import convert compare; do
    if ! command -v "$tool" >/dev/null; then
        echo "FAIL: '$tool' is missing; scripts/install-deps.sh test installs it" >&2
        exit 1
    fi
done

# Only the display that this script starts is ever used.
unset DISPLAY XAUTHORITY

scratch=$(mktemp -d)
mkdir -p "$output"
rm -f "$output"/*.png "$output"/*.log

xvfb_pid='' wm_pid='' watcher_pid='' app_pid='' clip_pid=''

running() {
    [[ -n "$1" && -r /proc/$1/stat ]] || return 1
    local stat
    stat=$(</proc/"$1"/stat) 2>/dev/null || return 1
    stat=${stat##*) }
    [[ ${stat:0:1} != Z ]]
}

stop() {
    local pid=$1
    running "$pid" || return 0
    kill -TERM "$pid" 2>/dev/null || true
    local deadline=$((SECONDS + 5))
    while running "$pid" && ((SECONDS < deadline)); do sleep 0.05; done
    kill -KILL "$pid" 2>/dev/null || true
}

cleanup() {
    # The program first, then what it talks to.
    stop "$app_pid"
    [[ -n "$watcher_pid" ]] && wait "$watcher_pid" 2>/dev/null
    stop "$clip_pid"
    stop "$wm_pid"
    stop "$xvfb_pid"
    wait 2>/dev/null
    rm -rf "$scratch"
}
trap cleanup EXIT
trap 'exit 130' INT
trap 'exit 143' TERM

current_step='start-up'
step() {
    current_step=$1
    echo "-- $current_step"
}

fail() {
    echo "FAIL in step '$current_step': $*" >&2
    if [[ -n "${DISPLAY:-}" ]]; then
        timeout 10 import -silent -window root "$output/failure.png" 2>/dev/null &&
            echo "The screen at the failure: $output/failure.png" >&2
    fi
    if [[ -s "$output/program.log" ]]; then
        echo "What the program wrote:" >&2
        sed 's/^/    /' "$output/program.log" >&2
    fi
    exit 1
}

program_ended() { [[ -e "$scratch/app.status" ]]; }
program_may_end=false

# poll WHAT COMMAND...: retries COMMAND until it succeeds, for at most
# step_limit seconds; WHAT names the awaited condition in the failure.
poll() {
    local what=$1
    shift
    local deadline=$((SECONDS + step_limit))
    until "$@"; do
        if ! $program_may_end && program_ended; then
            fail "the program ended (exit status $(<"$scratch/app.status")) while waiting until $what"
        fi
        ((SECONDS < deadline)) || fail "timed out after ${step_limit}s waiting until $what"
        sleep 0.1
    done
}

# --- windows -------------------------------------------------------------

visible_windows() { xdotool search --onlyvisible --pid "$app_pid" 2>/dev/null || true; }

# window_titled TITLE: the ids of the program's visible windows with TITLE.
window_titled() {
    local id
    for id in $(visible_windows); do
        [[ $(xprop -id "$id" -notype _NET_WM_NAME 2>/dev/null) == "_NET_WM_NAME = \"$1\"" ]] && echo "$id"
    done
    return 0
}

has_one_window() {
    local ids
    ids=$(window_titled "$1")
    [[ -n "$ids" && $(wc -l <<<"$ids") -eq 1 ]]
}

is_maximised() {
    local state
    state=$(xprop -id "$1" _NET_WM_STATE 2>/dev/null) || return 1
    [[ $state == *_NET_WM_STATE_MAXIMIZED_VERT* && $state == *_NET_WM_STATE_MAXIMIZED_HORZ* ]]
}

active_window() { xdotool getactivewindow 2>/dev/null || true; }

# The client window at the top of the window manager's stacking order.
top_window() {
    local list
    list=$(xprop -root _NET_CLIENT_LIST_STACKING 2>/dev/null) || return 0
    local last=${list##* }
    [[ $last == 0x* ]] && echo $((last))
}

is_active_and_in_front() { [[ $(active_window) == "$1" && $(top_window) == "$1" ]]; }

activate() {
    xdotool windowactivate "$1" 2>/dev/null || true
    poll "window $1 is active and in front" is_active_and_in_front "$1"
}

# close_through_frame WINDOW: the window manager's close command (Alt+F4),
# as a user gives it to the active window.
close_through_frame() {
    activate "$1"
    xdotool key alt+F4
}

is_gone() { ! xwininfo -id "$1" 2>/dev/null | grep -q 'IsViewable'; }

# --- pixels --------------------------------------------------------------

# The places of the controls, in pixels from the top-left corner of the
# client area: left top width height.
form1_label1=(0 0 897 116)
form1_command1=(792 184 217 49)
form1_image1=(48 176 630 547)
form2_label1=(8 16 693 24)
form2_option1=(48 104 49 24)
form2_text1=(568 656 57 33)
form2_text2=(568 616 57 33)
form2_text3=(152 616 57 33)
form2_text4=(96 616 41 32)
form2_command1=(848 560 137 33)
form2_image1=(120 56 630 547)
form2_image2=(696 584 131 139)
form2_label5=(840 640 145 28)
# Image2 lies over the lower-right corner of Image1: left top right bottom,
# in each picture's own pixels.
image1_under_image2=(576 528 629 546)
image2_over_image1=(0 0 53 18)

# click WINDOW CONTROL: a left click in the middle of the control.
click() {
    local -n place=$2
    local geometry x y
    geometry=$(xwininfo -id "$1") || fail "window $1 has gone"
    x=$(sed -n 's/.*Absolute upper-left X: *//p' <<<"$geometry")
    y=$(sed -n 's/.*Absolute upper-left Y: *//p' <<<"$geometry")
    xdotool mousemove $((x + place[0] + place[2] / 2)) $((y + place[1] + place[3] / 2)) click 1
}

# grab_control WINDOW CONTROL FILE: what the control shows on screen.
grab_control() {
    local -n place=$2
    timeout 10 import -silent -window "$1" "$scratch/window.png" 2>/dev/null || return 1
    convert "$scratch/window.png" -crop "${place[2]}x${place[3]}+${place[0]}+${place[1]}" +repage "$3"
}

same_pixels() { compare -metric AE "$1" "$2" null: 2>/dev/null; }

# control_shows WINDOW CONTROL FILE: the control shows exactly FILE.
control_shows() {
    grab_control "$1" "$2" "$scratch/control.png" && same_pixels "$scratch/control.png" "$3"
}

control_differs_from() {
    grab_control "$1" "$2" "$scratch/control.png" && ! same_pixels "$scratch/control.png" "$3"
}

# has_ink WINDOW CONTROL: inside its border the control shows more than
# its background colour.
has_ink() {
    grab_control "$1" "$2" "$scratch/ink.png" || return 1
    local colours
    colours=$(convert "$scratch/ink.png" -shave 3x3 -format '%k' info:)
    ((colours > 1))
}

# has_blue_ink WINDOW CONTROL: the control shows some text in pure blue.
has_blue_ink() {
    grab_control "$1" "$2" "$scratch/blue.png" || return 1
    [[ $(convert "$scratch/blue.png" -fill black +opaque 'rgb(0,0,255)' -format '%[fx:maxima]' info:) != 0 ]]
}

# shows_picture WINDOW CONTROL PICTURE [MASK]: the control shows the picture
# pixel for pixel; MASK (left top right bottom) is left out of the match.
shows_picture() {
    grab_control "$1" "$2" "$scratch/picture.png" || return 1
    if (($# > 3)); then
        local -n mask=$4
        local draw="rectangle ${mask[0]},${mask[1]} ${mask[2]},${mask[3]}"
        convert "$scratch/picture.png" -fill white -draw "$draw" "$scratch/picture.png"
        convert "$3" -fill white -draw "$draw" "$scratch/expected.png"
        same_pixels "$scratch/picture.png" "$scratch/expected.png"
    else
        same_pixels "$scratch/picture.png" "$3"
    fi
}

# shows_focus WINDOW FIELD: the field wears the style's focus frame, the only
# bluish pixels an entry field shows. Seen on screen, the focus tells how far
# the program has come through the input given to it.
shows_focus() {
    grab_control "$1" "$2" "$scratch/focus.png" || return 1
    [[ $(convert "$scratch/focus.png" -fx '(b-r)>0.2' -format '%[fx:maxima]' info:) == 1 ]]
}

lacks_focus() { ! shows_focus "$@"; }

# enter_field WINDOW FIELD: clicks the field and waits until it has the focus.
enter_field() {
    click "$1" "$2"
    poll "${2#form2_} has the focus" shows_focus "$1" "$2"
}

# leave_field WINDOW FIELD OTHER: moves the focus from FIELD to the field
# OTHER; the keys typed into FIELD before have then all been handled.
leave_field() {
    enter_field "$1" "$3"
    poll "${2#form2_} has lost the focus" lacks_focus "$1" "$2"
}

# reopens_as_designed: waits until a calculation window opens again, built
# afresh from its design, and takes it as form2.
reopens_as_designed() {
    poll 'the calculation window "combo1." is shown again' has_one_window combo1.
    form2=$(window_titled combo1.)
    poll 'the calculation window is maximised again' is_maximised "$form2"
    poll 'the calculation window is active and in front again' is_active_and_in_front "$form2"
    poll 'the calculation window shows the integral sign again' \
        shows_picture "$form2" form2_image2 "$assets/integral_sign.bmp" image2_over_image1
    local field
    for field in form2_text1 form2_text2 form2_text3; do
        control_shows "$form2" "$field" "$scratch/empty_field.png" || fail "${field#form2_} is not empty"
    done
    control_shows "$form2" form2_text4 "$scratch/text4_as_designed.png" || fail 'Text4 is not as designed'
    has_ink "$form2" form2_label5 && fail 'Label5 is not empty'
    return 0
}

screenshot() { timeout 10 import -silent -frame -window "$1" "$output/$2" 2>/dev/null; }

# --- the session ---------------------------------------------------------

step 'start the X server'
Xvfb -displayfd 3 -screen 0 1152x864x24 -dpi 96 -nolisten tcp -noreset \
    3>"$scratch/display" >"$output/xvfb.log" 2>&1 &
xvfb_pid=$!
display_known() { [[ -s "$scratch/display" && $(<"$scratch/display") =~ ^[0-9]+$ ]]; }
poll 'the X server has told its display number' display_known
export DISPLAY=":$(<"$scratch/display")"
echo "display $DISPLAY"

# An Italian keyboard, as the program's users have: accented letters are
# keys of their own there.
setxkbmap -layout it || fail 'the Italian keyboard layout could not be set'

# Nothing of the caller's desktop or settings reaches the session.
export HOME="$scratch/home" XDG_CONFIG_HOME="$scratch/config" XDG_CACHE_HOME="$scratch/cache"
export XDG_RUNTIME_DIR="$scratch/runtime"
mkdir -p "$HOME" "$XDG_CONFIG_HOME" "$XDG_CACHE_HOME" "$XDG_RUNTIME_DIR"
chmod 700 "$XDG_RUNTIME_DIR"
unset QT_SCALE_FACTOR QT_SCREEN_SCALE_FACTORS QT_ENABLE_HIGHDPI_SCALING QT_AUTO_SCREEN_SCALE_FACTOR \
    QT_FONT_DPI QT_STYLE_OVERRIDE QT_QPA_PLATFORMTHEME QT_IM_MODULE XMODIFIERS \
    WAYLAND_DISPLAY QT_DEBUG_PLUGINS
export QT_QPA_PLATFORM=xcb
# The program's users are Italian: where the locale is installed, the
# program runs in it, so that its decimal comma is met as on their desktops.
program_locale=C.UTF-8
locale -a 2>/dev/null | grep -qx 'it_IT.utf8' && program_locale=it_IT.UTF-8

step 'start the window manager'
openbox --sm-disable --config-file "$here/openbox-rc.xml" >"$output/openbox.log" 2>&1 &
wm_pid=$!
wm_running() { xprop -root _NET_SUPPORTING_WM_CHECK 2>/dev/null | grep -q 'window id'; }
poll 'the window manager runs' wm_running

step 'start the program'
(
    status=0
    LC_ALL=$program_locale sh -c 'echo $$ >"$0"; exec "$1"' "$scratch/app.pid" "$program" || status=$?
    echo "$status" >"$scratch/app.status"
) >"$output/program.log" 2>&1 &
watcher_pid=$!
pid_known() { [[ -s "$scratch/app.pid" ]]; }
poll 'the program has started' pid_known
app_pid=$(<"$scratch/app.pid")

step 'the start window opens maximised'
poll 'the start window "Form1" is shown' has_one_window Form1
form1=$(window_titled Form1)
poll 'the start window is maximised' is_maximised "$form1"
poll 'the start window is active and in front' is_active_and_in_front "$form1"
poll 'the start window shows the formula table at its place' \
    shows_picture "$form1" form1_image1 "$assets/formula_table.bmp"
has_blue_ink "$form1" form1_label1 || fail 'the title "QUADRAVOLTEX " does not show in blue'
screenshot "$form1" form1.png

step 'open the calculation window'
click "$form1" form1_command1
poll 'the calculation window "combo1." is shown' has_one_window combo1.
form2=$(window_titled combo1.)
poll 'the calculation window is maximised' is_maximised "$form2"
poll 'the calculation window is active and in front' is_active_and_in_front "$form2"
poll 'the calculation window shows the formula table at its place' \
    shows_picture "$form2" form2_image1 "$assets/formula_table.bmp" image1_under_image2
poll 'the calculation window shows the integral sign at its place' \
    shows_picture "$form2" form2_image2 "$assets/integral_sign.bmp" image2_over_image1
has_blue_ink "$form2" form2_label1 || fail 'the heading does not show in blue'
has_one_window Form1 || fail 'the start window did not stay open behind the calculation window'
screenshot "$form2" form2-opened.png
lacks_focus "$form2" form2_text1 || fail 'Text1 has the focus when the window opens'
grab_control "$form2" form2_text1 "$scratch/empty_field.png"
grab_control "$form2" form2_text4 "$scratch/text4_as_designed.png"
has_ink "$form2" form2_label5 && fail 'Label5 is not empty when the window opens'

step 'a second click on "Selezione e calcoli" brings the one calculation window forward'
enter_field "$form2" form2_text3
xdotool key 2
leave_field "$form2" form2_text3 form2_text4
control_differs_from "$form2" form2_text3 "$scratch/empty_field.png" || fail 'the typed exponent does not show'
grab_control "$form2" form2_text3 "$scratch/text3_as_left.png"
activate "$form1"
click "$form1" form1_command1
poll 'the calculation window is active and in front again' is_active_and_in_front "$form2"
has_one_window combo1. || fail 'a second calculation window opened'
poll 'the calculation window keeps the exponent as typed' control_shows "$form2" form2_text3 "$scratch/text3_as_left.png"

step 'the key filter takes digits, signs, the point and backspace and nothing else'
# Text2 gets accepted keys only; Text1 the same ones mixed with keys that
# the filter discards, Ctrl+V with letters on the clipboard among them. Once
# the keys are handled the two fields look alike.
printf 'abc' | xclip -quiet -selection clipboard -i >/dev/null 2>&1 &
clip_pid=$!
clipboard_holds_letters() { [[ $(xclip -o -selection clipboard 2>/dev/null) == abc ]]; }
poll 'the clipboard holds letters' clipboard_holds_letters
enter_field "$form2" form2_text2
xdotool key minus 1 period 5
leave_field "$form2" form2_text2 form2_text4
control_differs_from "$form2" form2_text2 "$scratch/empty_field.png" || fail 'the accepted keys do not show in Text2'
grab_control "$form2" form2_text2 "$scratch/accepted.png"
enter_field "$form2" form2_text1
xdotool key minus a 1 e comma E space Return Escape egrave agrave EuroSign \
    period ctrl+v ctrl+c ctrl+x ctrl+z 5 9 BackSpace 0 ctrl+h
leave_field "$form2" form2_text1 form2_text4
control_shows "$form2" form2_text1 "$scratch/accepted.png" ||
    fail 'Text1 does not show what Text2 shows ("-1.5"): a key that the filter discards went in, or an accepted one was lost'
screenshot "$form2" form2-fields.png

step 'a paste key that types no character goes in unfiltered; backspace takes it out'
# Shift+Insert pastes the clipboard's letters: proof that Ctrl+V above had
# letters to paste.
xdotool key End shift+Insert
leave_field "$form2" form2_text4 form2_text3
control_differs_from "$form2" form2_text4 "$scratch/text4_as_designed.png" || fail 'Shift+Insert pasted nothing'
enter_field "$form2" form2_text4
xdotool key End BackSpace BackSpace BackSpace
leave_field "$form2" form2_text4 form2_text3
control_shows "$form2" form2_text4 "$scratch/text4_as_designed.png" ||
    fail 'three backspaces did not take the pasted letters out of Text4 again'
stop "$clip_pid"

step 'a calculation that faults is reported and the program goes on'
click "$form2" form2_option1
enter_field "$form2" form2_text1
xdotool key End shift+Home BackSpace 8 0 0
enter_field "$form2" form2_text2
xdotool key End shift+Home BackSpace 8 0 1
click "$form2" form2_command1
report_window() {
    local id
    for id in $(visible_windows); do
        [[ $id != "$form1" && $id != "$form2" ]] && echo "$id"
    done
    return 0
}
report_shown() { [[ -n $(report_window) ]]; }
poll 'a report of the fault is shown' report_shown
report=$(report_window)
screenshot "$report" fault-report.png
activate "$report"
xdotool key Return
report_gone() { [[ -z $(report_window) ]]; }
poll 'the report has been closed' report_gone
has_ink "$form2" form2_label5 && fail 'Label5 shows a result after the fault'

step 'a click on "Selezione e calcoli" given behind the close of a busy calculation window opens it anew'
# sinh z from 0 to 700, a long sum that still stays clear of overflow, keeps
# the program busy for several seconds; meanwhile the user closes the
# calculation window and clicks the start window's button. Both wait
# behind the calculation and are handled in that order.
enter_field "$form2" form2_text1
xdotool key End shift+Home BackSpace 0
enter_field "$form2" form2_text2
xdotool key End shift+Home BackSpace 7 0 0
click "$form2" form2_command1
close_through_frame "$form2"
activate "$form1"
is_gone "$form2" && fail 'the calculation ended before the user could act behind it'
click "$form1" form1_command1
# Still there after the click: the click went in behind the close.
is_gone "$form2" && fail 'the calculation ended before the click was given'
poll 'the closed calculation window has gone' is_gone "$form2"
reopens_as_designed

step 'closing the calculation window leaves the start window open'
close_through_frame "$form2"
poll 'the calculation window has closed' is_gone "$form2"
has_one_window Form1 || fail 'the start window closed with the calculation window'
poll 'the start window is active and in front' is_active_and_in_front "$form1"

step 'the calculation window opens again as designed'
click "$form1" form1_command1
reopens_as_designed

step 'closing the start window leaves the calculation window working'
close_through_frame "$form1"
poll 'the start window has closed' is_gone "$form1"
has_one_window combo1. || fail 'the calculation window closed with the start window'
activate "$form2"

step 'a worked value computed through the window shows in Label5'
# The sum of sinh z from 0 to 1 (option 1), which shows 0.54308.
click "$form2" form2_option1
enter_field "$form2" form2_text1
xdotool key 0
enter_field "$form2" form2_text2
xdotool key 1
click "$form2" form2_command1
poll 'Label5 shows the result' has_ink "$form2" form2_label5
screenshot "$form2" form2.png

step 'closing the last window ends the program'
program_may_end=true
close_through_frame "$form2"
poll 'the program has ended' program_ended
status=$(<"$scratch/app.status")
((status == 0)) || fail "the program ended with exit status $status"

echo "Screenshots: $output"
echo 'PASS'
