# Draws the win-rate curve of the level report's CSV, with the bands behind it.
#   gnuplot -e "csv='levels.csv'; png='docs/levels-win-rates.png'" tools/level_report/win_rates.gp
if (!exists("csv")) csv = 'levels.csv'
if (!exists("png")) png = 'docs/levels-win-rates.png'
set terminal pngcairo size 1000,420 font ",10"
set output png
set datafile separator ","
set key top right
set xlabel "level"
set ylabel "win rate %"
set yrange [0:105]
set xrange [0:*]
set grid ytics
set style fill transparent solid 0.15 noborder
set object 1 rect from graph 0, first 55 to graph 1, first 90 fc rgb "#2a9d8f" behind
set arrow 1 from graph 0, first 95 to graph 1, first 95 nohead dt 2 lc rgb "#264653"
set arrow 2 from graph 0, first 25 to graph 1, first 25 nohead dt 2 lc rgb "#e76f51"
set arrow 3 from graph 0, first 30 to graph 1, first 30 nohead dt 3 lc rgb "#e9c46a"
set arrow 4 from graph 0, first 60 to graph 1, first 60 nohead dt 3 lc rgb "#e9c46a"
plot csv every ::1 using 1:5 with linespoints pt 7 ps 0.6 lc rgb "#264653" title "win rate", \
     csv every ::1 using 1:(strcol(2) eq "patient" ? $5 : 1/0) with points pt 5 ps 1.2 lc rgb "#e76f51" title "patient's level"
