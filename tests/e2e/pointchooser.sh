#!/bin/sh
# Stands in for slurp, the point chooser a wlroots desktop portal runs when a program asks it to
# pick a color: in place of a person pointing, the test writes the point, or "give-up", into the
# folder PLIX_POINT_CHOOSER_DIR names, as late as it likes, and the chooser answers as slurp -p
# does: "X,Y 1x1" in the output's logical pixels, or failing as slurp does on Escape. Each start
# is a line of its own in the folder's "started".
dir=${PLIX_POINT_CHOOSER_DIR:?PLIX_POINT_CHOOSER_DIR names the chooser folder}
echo "$*" >>"$dir/started"
# Until the test answers, or goes away without answering.
while [ -d "$dir" ]; do
    if [ -e "$dir/answer" ]; then
        answer=$(cat "$dir/answer")
        rm -f "$dir/answer"
        [ "$answer" = give-up ] && exit 1
        echo "$answer"
        exit 0
    fi
    sleep 0.05
done
exit 1
